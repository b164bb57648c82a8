/*
 * Checks when vibration requests reach the device. A LocalNative installed as the native service
 * counts the haptics played, while the on/off switch and the clock are fixture fields read through
 * callbacks, so a test steers QVibrations by assigning to them between calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/match3/effects/QVibrations.h"
#include "sdk/native/local/LocalNative.h"

namespace {

using QMatch3::QVibrations;

class Haptics : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer is taken before Install receives ownership, because the tests still need
        // to read HapticCount.
        auto device = std::make_unique<sdk::LocalNative>(sdk::LocalNative::Options{});
        native = device.get();
        sdk::NativeService::Install(std::move(device));
        QVibrations::ResetForTests();
        QVibrations::SetEnabledSource([this] { return enabled; });
        QVibrations::SetClock([this] { return now; });
    }
    void TearDown() override {
        QVibrations::ResetForTests();
        QVibrations::SetEnabledSource({});
    }
    sdk::LocalNative* native = nullptr;
    bool enabled = true;
    float now = 1.0f;
};

TEST_F(Haptics, SwitchedOffPlaysNothingAndKeepsTheTime) {
    enabled = false;
    QVibrations::VibrationsLevel1();
    QVibrations::VibrationsLevel2();
    QVibrations::VibrationsLevel3();
    QVibrations::VibrationsWarning();
    EXPECT_EQ(native->HapticCount(), 0);
    // The clock stands at 1.0, so a recorded request would show here as 1.0.
    EXPECT_FLOAT_EQ(QVibrations::lastVibrationsMediumTime(), 0.0f);
}

TEST_F(Haptics, MediumImpactsKeepTheirGapFromTheLastOnePlayed) {
    struct Case {
        float gap;
        int played;
    };
    for (Case c : {Case{0.1f, 1}, Case{0.2f, 2}}) {
        QVibrations::ResetForTests();
        // The clock source is set again after each reset, before the next request reads the time.
        QVibrations::SetClock([this] { return now; });
        // Haptics are counted as a difference, since the device's count carries on from case to
        // case.
        const int before = native->HapticCount();
        now = 1.0f;
        QVibrations::VibrationsLevel2();
        now += c.gap;
        QVibrations::VibrationsLevel2();
        EXPECT_EQ(native->HapticCount() - before, c.played) << "gap " << c.gap;
    }
    // Requests inside the gap do not move it: 0.1 s and 0.2 s after a played one, the second plays.
    QVibrations::ResetForTests();
    QVibrations::SetClock([this] { return now; });
    const int before = native->HapticCount();
    now = 5.0f;
    QVibrations::VibrationsLevel2();
    now = 5.1f;
    QVibrations::VibrationsLevel2();
    now = 5.2f;
    QVibrations::VibrationsLevel2();
    EXPECT_EQ(native->HapticCount() - before, 2);
}

TEST_F(Haptics, MediumImpactInTheFirstMomentIsSkipped) {
    // The last-played time starts at 0, so 0.1 falls inside the gap although nothing has played.
    now = 0.1f;
    QVibrations::VibrationsLevel2();
    EXPECT_EQ(native->HapticCount(), 0);
    QVibrations::VibrationsLevel1();
    QVibrations::VibrationsLevel3();
    QVibrations::VibrationsWarning();
    EXPECT_EQ(native->HapticCount(), 3);
}

}  // namespace
