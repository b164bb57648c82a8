/*
 * Runs the local native service through its public calls and compares the results with what the
 * settings, clocks and preferences were set to beforehand. Those three are process-wide, so the
 * fixture puts them into a known state before a test and clears up after it. Answers that belong
 * to a later frame wait in the main PostQueue until a test drains it. The device id tests also
 * read the preferences back through a second object built on the same folder.
 */
#include "base/Clocks.h"
#include "base/ManualClock.h"
#include "base/PostQueue.h"
#include "base/Preferences.h"
#include "sdk/native/local/LocalNative.h"
#include "sdk/service/ServiceSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

namespace {

class NativeStandIn : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time apart. The data
    // folder has to be set before Shared() is used, or DeleteAll would act on whichever folder was
    // set earlier.
    NativeStandIn() {
        folder_ = std::filesystem::temp_directory_path() / ("pomvale-sdk-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        base::Preferences::SetDataFolder(folder_);
        base::Preferences::Shared().DeleteAll();
        sdk::ServiceSettings::ResetForTests();
        base::PostQueue::Main().Clear();
    }
    ~NativeStandIn() override {
        sdk::ServiceSettings::ResetForTests();
        base::Clocks::ResetAll();
        // The overload taking an error code reports a failed removal through it instead of
        // throwing; an exception leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path folder_;
};

TEST_F(NativeStandIn, ServiceModesParseFromTheCommandLine) {
    std::string error;
    EXPECT_TRUE(sdk::ServiceSettings::Apply("native=hang", error));
    EXPECT_EQ(sdk::ServiceSettings::Mode("native"), sdk::ServiceMode::Hang);
    EXPECT_EQ(sdk::ServiceSettings::Mode("backend"), sdk::ServiceMode::None);
    EXPECT_FALSE(sdk::ServiceSettings::Apply("native", error));
    // A name without "=" and an unknown mode word are both refused, and the message quotes the
    // refused word so a typing error can be found.
    EXPECT_FALSE(sdk::ServiceSettings::Apply("native=sideways", error));
    EXPECT_NE(error.find("sideways"), std::string::npos);
    // This replaces the Hang set above and also reaches "store", which was never set by name.
    sdk::ServiceSettings::SetAllOffline();
    EXPECT_EQ(sdk::ServiceSettings::Mode("native"), sdk::ServiceMode::Offline);
    EXPECT_EQ(sdk::ServiceSettings::Mode("store"), sdk::ServiceMode::Offline);
}

TEST_F(NativeStandIn, OfflineMeansUnreachable) {
    sdk::LocalNative native;
    EXPECT_TRUE(native.IsInternetReachable());
    native.SetReachable(false);
    EXPECT_FALSE(native.IsInternetReachable());
    // Reachability is switched back on first, so the last false can come from the Offline mode
    // alone.
    native.SetReachable(true);
    sdk::ServiceSettings::SetMode("native", sdk::ServiceMode::Offline);
    EXPECT_FALSE(native.IsInternetReachable());
}

TEST_F(NativeStandIn, UpTimeFollowsTheInjectedBootClock) {
    auto upTime = std::make_shared<base::ManualClock>(12'345'678);
    base::Clocks::Set(base::ClockKind::UpTime, upTime);
    sdk::LocalNative native;
    // 12,345,678 divided by 1000 is 12,345.678; the rest is dropped, not rounded up to 12,346.
    EXPECT_EQ(native.GetSystemUpTimeMs(), 12'345);
}

TEST_F(NativeStandIn, TheNotchShortensPortraitScreensOnly) {
    sdk::LocalNative::Options options;
    options.notchPixels = 100;
    sdk::LocalNative native(options);
    sdk::ScreenRect portrait = native.GetSafeArea(1125, 2436);
    // 2436 - 100 = 2336 in portrait, while the landscape call below keeps its full height of 1125.
    EXPECT_FLOAT_EQ(portrait.height, 2336);
    EXPECT_FLOAT_EQ(native.GetSafeArea(2436, 1125).height, 1125);
}

TEST_F(NativeStandIn, TheDeviceIdSurvivesARestart) {
    std::string id = sdk::LocalNative().GetDeviceId();
    EXPECT_FALSE(id.empty());
    // This is a second, separate object, so an equal id has to come from what the first one
    // stored.
    EXPECT_EQ(sdk::LocalNative().GetDeviceId(), id);
    // A crash before the quit-time save must not lose it: the id names the device's save file.
    EXPECT_EQ(base::Preferences(folder_).GetString("pomvale_local_device_id"), id);
}

// Preferences without an id (lost with a damaged file) take the one the game recovers from its
// save; only without one is a new id made. Either way it is kept at once.
TEST_F(NativeStandIn, ALostDeviceIdIsRecoveredWhenTheGameFindsOne) {
    sdk::LocalNative::Options options;
    options.recoverDeviceId = [] { return std::string("local-00000000feedbeef"); };
    EXPECT_EQ(sdk::LocalNative(options).GetDeviceId(), "local-00000000feedbeef");
    EXPECT_EQ(base::Preferences(folder_).GetString("pomvale_local_device_id"), "local-00000000feedbeef");
    // Without this the id kept by the first half would still be found, and the new callback's
    // empty answer, meaning no id was recovered, would not be tried.
    base::Preferences::Shared().DeleteAll();
    options.recoverDeviceId = [] { return std::string(); };
    std::string made = sdk::LocalNative(options).GetDeviceId();
    EXPECT_NE(made, "local-00000000feedbeef");
    // rfind with position 0 can match at the very start only, which makes it a prefix test.
    EXPECT_EQ(made.rfind("local-", 0), 0u);
}

// Records which of the three callbacks ran, so a wrong one shows up as a mismatch and not as
// silence.
enum class GdprAnswer { Agree, Cancel, OpenLink };

TEST_F(NativeStandIn, ThePrivacyNoticeAnswersInALaterFrameAsItsModeSays) {
    struct Case {
        sdk::ServiceMode mode;
        std::optional<GdprAnswer> answer;
    };
    for (Case c : {Case{sdk::ServiceMode::None, GdprAnswer::Agree}, Case{sdk::ServiceMode::Fail, GdprAnswer::Cancel},
                   Case{sdk::ServiceMode::Hang, std::nullopt}}) {
        sdk::ServiceSettings::SetMode("native", c.mode);
        sdk::LocalNative native;
        std::optional<GdprAnswer> heard;
        native.SetGdprCallbacks([&] { heard = GdprAnswer::Agree; }, [&] { heard = GdprAnswer::Cancel; },
                                [&] { heard = GdprAnswer::OpenLink; });
        native.ShowSystemGdpr({});
        EXPECT_FALSE(heard.has_value());  // never inside the call
        base::PostQueue::Main().Drain();
        // An empty optional equals std::nullopt, so the Hang case passes when no callback ran,
        // even after the drain.
        EXPECT_EQ(heard, c.answer);
    }
}

TEST_F(NativeStandIn, OpenedAddressesAndHapticsAreRecorded) {
    sdk::LocalNative native;
    native.RateApp("org.pomvale.game");
    native.OpenUrl("mailto:help@pomvale.example");
    native.Haptic(sdk::HapticPreset::Success);
    // RateApp is recorded as an opened address too, which makes two with OpenUrl; the haptic is
    // counted separately. ASSERT stops the test before [0] could index an empty list.
    ASSERT_EQ(native.OpenedAddresses().size(), 2u);
    EXPECT_NE(native.OpenedAddresses()[0].find("org.pomvale.game"), std::string::npos);
    EXPECT_EQ(native.HapticCount(), 1);
}

}  // namespace
