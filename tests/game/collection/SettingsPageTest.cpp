/*
 * Drives the packed settings page through its button handlers and checks labels, flags, stored
 * settings and sent events. Each test opens the page on the fixture's dialog stack, calls a
 * handler directly and reads the result from the page, from `sent` or from the sound lines of the
 * trace. The page keeps some state outside its instances, such as the language switch, so the
 * fixture resets it around every test. Time passes only through RunFrames, so dialogs need frames
 * between a click and the next check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/collection/settings/QMainSettingDialog.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/SocialProps.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QUIManager.h"
#include "sdk/native/Native.h"

namespace collectiontest {
namespace {

using Page = QMainSettingDialog;

// Up to 16 characters an id is shown whole. At 17 it becomes 13 characters plus three dots, so the
// shown text is again 16 long.
TEST(SettingsId, LongIdsAreCutToThirteenCharactersAndAnEllipsis) {
    const struct {
        std::string id;
        std::string shown;
    } cases[] = {{"1001", "1001"},
                 {"abcdefghijklmnop", "abcdefghijklmnop"},
                 {"abcdefghijklmnopq", "abcdefghijklm..."},
                 {"local-854d3170-aa41", "local-854d317..."}};
    for (const auto& c : cases) EXPECT_EQ(Page::ShownId(c.id), c.shown) << c.id;
}

class SettingsPage : public ProfileFixture {
protected:
    // Reset on both sides: state left by earlier code must not reach this test, and the switch
    // this test turns on must not reach the next.
    SettingsPage() { Page::ResetForTests(); }
    ~SettingsPage() override { Page::ResetForTests(); }

    Page& Open() {
        Page* page = Push<Page>("home", "Main_Setting_Dialog");
        // Push gives null when the dialog has another type. A throw is used because ASSERT macros
        // cannot leave a function that returns a value; gtest reports the exception as a failure
        // of the test.
        if (!page || !page->menuContent) throw std::runtime_error("the packed settings page is missing");
        return *page;
    }
    // Keeps only the sound calls of the trace. Call ClearTrace first, or sounds from opening the
    // page are counted too.
    std::vector<std::string> Sounds() {
        std::vector<std::string> sounds;
        for (const auto& line : Trace()) {
            if (line.starts_with("PlayAudio")) sounds.push_back(line);
        }
        return sounds;
    }
};

// The device's id comes from the platform, which keeps it once it has one, so the last fallback
// ("1001", for a device that names none) is not reached here.
TEST_F(SettingsPage, ThePlayerIdFallsBackToTheDevicesOwnId) {
    Record().SetDeviceId("device-from-the-record-1234");
    EXPECT_EQ(Page::GetDeviceId(), "device-from-the-record-1234");
    Page& page = Open();
    EXPECT_EQ(page.userIdLabel->GetText(), "ID: device-from-t...");
    // An empty id in the record counts as none, so the lookup moves on to the platform.
    Record().SetDeviceId("");
    // Copied before the native service is taken away below, so there is still a value to compare
    // with.
    const std::string deviceId = Native().GetDeviceId();
    EXPECT_EQ(Page::GetDeviceId(), deviceId);
    sdk::NativeService::Install(nullptr);
    EXPECT_EQ(Page::GetDeviceId(), deviceId) << "the platform keeps the id it was given";
}

TEST_F(SettingsPage, TheSoundSwitchClicksWhileSoundIsOnAndBothSwitchesShowAndStoreTheirState) {
    Page& page = Open();
    EXPECT_FALSE(page.soundCloseFlag->ActiveSelf());
    EXPECT_FALSE(page.musicCloseFlag->ActiveSelf());
    ClearTrace();
    // Both directions must click once: switching off has to play before sound is disabled,
    // switching on after it is enabled.
    page.OnSound();
    EXPECT_EQ(Sounds().size(), 1u) << "the click plays before sound goes off";
    EXPECT_FALSE(QGameSettings::Instance()->soundEnabled());
    EXPECT_TRUE(page.soundCloseFlag->ActiveSelf());
    ClearTrace();
    page.OnSound();
    EXPECT_EQ(Sounds().size(), 1u) << "and after it comes back";
    EXPECT_FALSE(page.soundCloseFlag->ActiveSelf());

    page.OnMusic();
    EXPECT_FALSE(QGameSettings::Instance()->musicEnabled());
    EXPECT_TRUE(page.musicCloseFlag->ActiveSelf());
    // The fallback is 1, so reading 0 proves that the value was really stored; a missing key would
    // give 1.
    EXPECT_EQ(base::Preferences::Shared().GetInt(QGameSettings::kMusicKey, 1), 0);
}

TEST_F(SettingsPage, TheFacebookButtonSignsInOrAsksBeforeSigningOut) {
    Page& page = Open();
    EXPECT_TRUE(page.fbLoginInLabel->ActiveSelf());
    EXPECT_FALSE(page.fbLoginOutLabel->ActiveSelf());
    page.OnFacebookLogin();
    // Comparing the whole list also shows that opening the page sent none of the recorded events.
    EXPECT_EQ(sent, std::vector<std::string>{"login Facebook"});

    // Signed in, the sign-out face shows: the player is asked first.
    QEventManager::Instance()->Send(SocialProps::IsLoggedIn<QSocial::QSocialFB>::Create(true));
    EXPECT_FALSE(page.fbLoginInLabel->ActiveSelf());
    EXPECT_TRUE(page.fbLoginOutLabel->ActiveSelf());
    // Closing the box comes first because it must change nothing, which leaves the player signed
    // in for the second pass. Answer 0 confirms the sign-out.
    for (int answer : {QCommonMessageDialog::CLOSE_INDEX, 0}) {
        sent.clear();
        page.OnFacebookLogin();
        // The box needs frames to open before it is read, the same 40 that Push gives a dialog.
        // The 40 after the answer let it close, so the next pass meets a new box.
        RunFrames(40);
        QCommonMessageDialog* box = MessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->messageLabel->GetText(), "Are you sure you want to log out?");
        box->OnButton(answer);
        RunFrames(40);
        EXPECT_EQ(sent,
                  answer == 0 ? std::vector<std::string>{"logout Facebook"} : std::vector<std::string>{});
    }
}

TEST_F(SettingsPage, TheLanguageButtonWaitsForTheDevelopersSwitch) {
    Page& page = Open();
    EXPECT_FALSE(page.language->ActiveSelf());
    EXPECT_FALSE(page.appleSign->ActiveSelf()) << "no Apple sign-in on this device";
    QEventManager::Instance()->Send(GameEvents::DebugShowLanguageBtn::Create());
    EXPECT_TRUE(page.language->ActiveSelf());
    EXPECT_TRUE(Page::showLanguageBtn());
    // The old page has to go first, so that the new one takes its state from the kept switch and
    // not from the event.
    Manager().ClearDialogs();
    RunFrames(2);
    EXPECT_TRUE(Open().language->ActiveSelf()) << "for the rest of the run";
}

TEST_F(SettingsPage, TheContactMailCarriesTheDetailsSupportNeeds) {
    Record().SetUserId("player-42");
    Record().SetFacebookId("fb-7");
    const Page::ContactMail mail = Page::BuildContactMail();
    EXPECT_EQ(mail.subject, "Pomvale feedback");
    EXPECT_EQ(mail.address, QGameConfig::SupportEmail);
    // Each line is searched for on its own, so the order of the lines and any text between them
    // are free to change.
    const std::vector<std::string> lines = {"Please tell us what happened:\n",
                                            "Game: Pomvale",
                                            "Version: " + QGameConfig::AppVersion + " (31)",
                                            "Language: EN",
                                            "Device ID: " + Native().GetDeviceId(),
                                            "Facebook ID: fb-7",
                                            "Player ID: player-42"};
    for (const std::string& line : lines) {
        EXPECT_NE(mail.body.find(line), std::string::npos) << line << "\n" << mail.body;
    }
    Open().OnContractUs();
    EXPECT_EQ(sent, std::vector<std::string>{"leave ContactUs"});
}

}  // namespace
}  // namespace collectiontest
