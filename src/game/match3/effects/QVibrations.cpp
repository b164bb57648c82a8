/*
 * Turns four kinds of board event into device haptics, asking the enabled source on each call and
 * staying silent when none is set. The level 2 call also reads the clock and shares
 * _lastVibrationsMediumTime to thin out bursts.
 */
#include "game/match3/effects/QVibrations.h"

#include "engine/scene/World.h"
#include "sdk/native/Native.h"

namespace QMatch3 {

float QVibrations::_lastVibrationsMediumTime = 0.0f;

namespace {

// Function-local, so that a hook filled by another file's static initializer is never overwritten.
std::function<bool()>& EnabledSource() {
    static std::function<bool()> source;
    return source;
}
std::function<float()>& Clock() {
    static std::function<float()> clock;
    return clock;
}

void Play(sdk::HapticPreset preset) {
    if (sdk::NativeService::IsInstalled()) sdk::NativeService::Get().Haptic(preset);
}

}  // namespace

void QVibrations::SetEnabledSource(std::function<bool()> enabled) { EnabledSource() = std::move(enabled); }
void QVibrations::SetClock(std::function<float()> clock) { Clock() = std::move(clock); }
void QVibrations::ResetForTests() {
    _lastVibrationsMediumTime = 0.0f;
    Clock() = nullptr;
}

bool QVibrations::Enabled() { return EnabledSource() && EnabledSource()(); }

float QVibrations::Now() {
    // An injected clock wins over the world's, and with neither the time is 0.
    if (Clock()) return Clock()();
    if (!engine::World::HasCurrent()) return 0.0f;
    return static_cast<float>(engine::World::Current().GetTime().TimeSinceStart());
}

void QVibrations::VibrationsLevel1() {
    if (Enabled()) Play(sdk::HapticPreset::Selection);
}

void QVibrations::VibrationsLevel2() {
    if (!Enabled()) return;
    const float now = Now();
    // The gap counts from the last impact let through: after one at 2.00, a call at 2.10 is
    // dropped and leaves the time alone, so 2.16 plays.
    if (now - _lastVibrationsMediumTime < kMediumGap) return;
    _lastVibrationsMediumTime = now;
    Play(sdk::HapticPreset::MediumImpact);
}

void QVibrations::VibrationsLevel3() {
    if (Enabled()) Play(sdk::HapticPreset::Success);
}

void QVibrations::VibrationsWarning() {
    if (Enabled()) Play(sdk::HapticPreset::Warning);
}

}  // namespace QMatch3
