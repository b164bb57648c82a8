#pragma once

#include <functional>

namespace QMatch3 {

// The board's four haptic levels over the device's presets. Each is silent while the player has
// vibration switched off; medium impacts closer than 0.15 s of game time to the last one played
// are dropped so that a cascade of blasts does not buzz continuously.
class QVibrations {
public:
    static constexpr float kMediumGap = 0.15f;

    static void VibrationsLevel1();  // selection: a matched piece, a colour-special hit
    static void VibrationsLevel2();  // medium impact: blasts, rockets, a piece merging into a special
    static void VibrationsLevel3();  // success: the big combinations
    static void VibrationsWarning();

    static float lastVibrationsMediumTime() { return _lastVibrationsMediumTime; }

    // Where the switch and the clock come from: the device settings fill the switch at start-up
    // (off without them); the clock is the current world's scaled time since start. Tests stand in.
    static void SetEnabledSource(std::function<bool()> enabled);
    static void SetClock(std::function<float()> clock);
    static void ResetForTests();

private:
    static bool Enabled();
    static float Now();
    static float _lastVibrationsMediumTime;
};

}  // namespace QMatch3
