// The platform utilities: the device id and its store, the language table, the time zone, the
// editor twin's screens and mail, the notification hand-over and the native reports' way to the SDK
// manager's events.

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Preferences.h"
#include "base/TimeZone.h"
#include "game/core/events/QEventManager.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/QNotification.h"
#include "game/platform/QPlatformUtilsAndroid.h"
#include "game/platform/QPlatformUtilsEditor.h"
#include "game/platform/SDKManagerEvents.h"
#include "sdk/service/ServiceSettings.h"

namespace platformtest {
namespace {

using PlatformUtils = PlatformFixture;

// The id is put under its preference key before the first GetUUID, and the count of 0 shows that
// the store is looked at first. With another key, an id kept by an earlier run would go unseen.
TEST_F(PlatformUtils, AStoredDeviceIdIsAnsweredWithoutAskingTheLibrary) {
    base::Preferences::Shared().SetString("ostrel_uuid", "kept-id");
    QPlatformUtilsAndroid platform;
    EXPECT_EQ(platform.GetUUID(), "kept-id");
    EXPECT_EQ(Native().DeviceIdRequests(), 0);
}

// The second GetUUID must give the same id while the request count stays at 1, so a fresh id has
// to reach the preferences during the first call.
TEST_F(PlatformUtils, ANewDeviceIdIsAskedOnceAndStored) {
    QPlatformUtilsAndroid platform;
    const std::string id = platform.GetUUID();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(base::Preferences::Shared().GetString("ostrel_uuid"), id);
    EXPECT_EQ(platform.GetUUID(), id);
    EXPECT_EQ(Native().DeviceIdRequests(), 1);
}

// The game code need not resemble the system code: uk gives RU, ms gives IN, and sv ends at EN.
// The two Chinese forms stay apart, zhs as CHS and zh-TW as CH.
TEST_F(PlatformUtils, SystemLanguagesMapToTheGameCodes) {
    const std::pair<const char*, const char*> cases[] = {{"uk", "RU"},   {"ms", "IN"}, {"nl", "DU"},
                                                         {"th", "TH"},   {"sv", "EN"}, {"zhs", "CHS"},
                                                         {"zh-TW", "CH"}};
    for (const auto& [system, game] : cases)
        EXPECT_EQ(QPlatformUtils::SystemLangToLanguageCode(system), game) << system;
}

TEST_F(PlatformUtils, TheDeviceLanguageIsCachedForOneDevice) {
    QPlatformUtilsAndroid platform;
    Native().SetLanguage("de");
    EXPECT_EQ(platform.GetSystemLanguage(), "DE");
    Native().SetLanguage("fr");
    EXPECT_EQ(platform.GetSystemLanguage(), "DE") << "asked once per run";
    // Installing a second LocalNative swaps the device under the same platform object. The cached
    // DE has to be dropped then, so the cache can't simply live for the whole run.
    sdk::NativeService::Install(std::make_unique<sdk::LocalNative>());
    EXPECT_EQ(platform.GetSystemLanguage(), "EN") << "another device is asked again";
}

// The minutes are cut off toward zero. Asia/Kolkata at +5:30 gives 5, and America/St_Johns at
// -3:30 gives -3, where rounding down would give -4. An offset of zero still carries a plus sign.
TEST_F(PlatformUtils, TheTimeZoneIsItsWholeHours) {
    const std::pair<const char*, const char*> cases[] = {{"Asia/Kolkata", "UTC+5"},
                                                         {"UTC", "UTC+0"},
                                                         {"America/St_Johns", "UTC-3"},
                                                         {"Asia/Shanghai", "UTC+8"}};
    QPlatformUtilsAndroid platform;
    for (const auto& [zone, text] : cases) {
        base::TimeZone::SetLocal(zone);
        EXPECT_EQ(platform.GetTimeZone(), text) << zone;
    }
}

TEST_F(PlatformUtils, TheEditorSimulatesTheNotchedScreens) {
    auto same = [](QPlatformUtils::SafeArea a, QPlatformUtils::SafeArea b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    // A notched landscape screen loses 100 pixels at both ends of its width: 2436 - 2 x 100 =
    // 2236, starting at x = 100. Portrait takes them from the height instead, and 1080 x 1920
    // keeps its full area.
    EXPECT_TRUE(same(QPlatformUtilsEditor::SafeAreaFor(2436, 1125), {100, 0, 2236, 1125}));
    EXPECT_TRUE(same(QPlatformUtilsEditor::SafeAreaFor(1125, 2436), {0, 100, 1125, 2236}));
    EXPECT_TRUE(same(QPlatformUtilsEditor::SafeAreaFor(1080, 1920), {0, 0, 1080, 1920}));
}

// Form encoding writes a space as a plus, which a mail program would show as a plus, hence %20. A
// real plus becomes %2B, so a+b c is sent as a%2Bb%20c.
TEST_F(PlatformUtils, TheEditorMailEscapesASpaceAsPercentTwenty) {
    QPlatformUtilsEditor editor;
    editor.SendEmail("Hi there", "a+b c", "help@pomvale.local");
    ASSERT_EQ(Native().OpenedAddresses().size(), 1u);
    EXPECT_EQ(Native().OpenedAddresses()[0], "mailto:help@pomvale.local?subject=Hi%20there&body=a%2Bb%20c");
}

TEST_F(PlatformUtils, SchedulingRegistersTheChannelOnceAndClearingCancelsEverything) {
    QPlatformUtilsAndroid platform;
    // An empty list still registers the channel, though nothing is scheduled and no id is kept.
    platform.ScheduleNotifications({}, nullptr);
    EXPECT_TRUE(platform.HasChannel());
    EXPECT_TRUE(platform.SendIds().empty());
    EXPECT_TRUE(Notifications().Scheduled().empty());

    QNotification::sNotification first;
    first.id = 0;
    first.title = "Energy";
    first.endTime = 1'704'110'400;
    QNotification::sNotification second = first;
    second.id = 1;
    second.endTime = 1'704'196'800;
    platform.ScheduleNotifications({first, second}, nullptr);
    ASSERT_EQ(Notifications().Channels().size(), 1u);
    EXPECT_EQ(Notifications().Channels()[0].id, "PomvaleChannel");
    EXPECT_EQ(platform.SendIds(), (std::vector<int>{0, 1}));
    ASSERT_EQ(Notifications().Scheduled().size(), 2u);
    EXPECT_EQ(Notifications().Scheduled()[0].fireTimeUnix, 1'704'110'400);

    platform.ClearNotifications(nullptr);
    EXPECT_TRUE(platform.SendIds().empty());
    EXPECT_TRUE(Notifications().Scheduled().empty());
    platform.ClearNotifications(nullptr);
    // One cancel for each of the two clears; a cancel made while scheduling would push this count
    // past 2.
    EXPECT_EQ(Notifications().CancelAllCount(), 2) << "an empty list still cancels all of the app's";
}

TEST_F(PlatformUtils, TheScheduleIsWrittenWhereItCanBeRead) {
    QPlatformUtilsAndroid platform;
    QNotification::sNotification record;
    record.title = "Full of energy";
    record.endTime = 1'704'110'400;  // 2024-01-01 12:00 UTC
    // Berlin is one hour ahead of UTC in January, so 12:00 UTC must appear as 13:00 in the file.
    base::TimeZone::SetLocal("Europe/Berlin");
    platform.ScheduleNotifications({record}, nullptr);
    RunFrames(1);
    // A missing file is read as an empty object, whose absent list has size 0, so the next check
    // fails instead of the parser throwing.
    nlohmann::json file =
        nlohmann::json::parse(base::ReadFile(sdk::LocalNotifications::ScheduleFile()).value_or("{}"));
    ASSERT_EQ(file["scheduled"].size(), 1u);
    EXPECT_EQ(file["scheduled"][0]["fireTimeLocal"], "2024-01-01 13:00:00");
    EXPECT_EQ(file["scheduled"][0]["title"], "Full of energy");
}

TEST_F(PlatformUtils, AShareResultReachesTheGameAsAnEventOnTheMainThread) {
    std::vector<std::string> heard;
    auto listener = QEventManager::Instance()->Listen<SDKManagerEvents::SDKManagerCB>(
        [&](SDKManagerEvents::SDKManagerCB* e) {
            heard.push_back(std::to_string(static_cast<int>(e->cbType)) + " " + e->cbStr);
        });
    // The listener may run only once frames are pumped: game code that shares from a handler must
    // not be re-entered before NativeShare returns.
    QPlatformUtils::Instance().NativeShare("Pomvale", "Come and play", "local://pomvale", "");
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"2 success"}));
    EXPECT_TRUE(log_->Contains("UtilsListener.onShareResult with param: success"));
}

}  // namespace
}  // namespace platformtest
