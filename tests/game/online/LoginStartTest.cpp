// The start-up login against the local backend: the game starts on the device record before any
// network step, the device account signs in in the background and the cloud copy is settled.
// Offline, told to hang, or given a cut cloud file, the game still starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Files.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/online/OnlineFixture.h"
#include "game/online/QBackendLoginLogic.h"
#include "game/online/QBackendManager.h"
#include "game/online/QSocialLogic.h"
#include "game/platform/QPlatformUtils.h"
#include "game/playerdata/QUserData.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/service/ServiceSettings.h"

namespace onlinetest {
namespace {

using Events = std::vector<std::string>;

// Every expected event is turned into one line of text, so a test compares the whole run, order
// included, with a single list.
class LoginStart : public OnlineFixture {
protected:
    // The logics under test join the runtime first, then one listener is added for each event of
    // interest. Three events carry a result and get a listener of their own; the others go through
    // the helper below.
    LoginStart() {
        QGameRuntime* runtime = QGameRuntime::Instance();
        runtime->AddLogicActive<QBackendLoginLogic>();
        runtime->AddLogicActive<QSocialLogic>();
        auto* bus = QEventManager::Instance();
        // Each listener keeps its own copy of this lambda, and each copy points back to the
        // fixture, so a listener may only run while events exists.
        auto say = [this](std::string line) { events.push_back(std::move(line)); };
        listen<GameEvents::StartLogin>(say, "StartLogin");
        listen<GameEvents::SocialRetriveLogin>(say, "SocialRetriveLogin");
        listen<GameEvents::LoadLocalUserData>(say, "LoadLocalUserData");
        listen<GameEvents::GameStart>(say, "GameStart");
        listen<GameEvents::UserLoadRemote>(say, "UserLoadRemote");
        listen<GameEvents::UserProfileChosen>(say, "UserProfileChosen");
        listen<GameEvents::LoginFinished>(say, "LoginFinished");
        listeners_.push_back(
            bus->Listen<GameEvents::BackendLoginFinished>([say](GameEvents::BackendLoginFinished* e) {
                say(std::string("BackendLoginFinished ") + (e->success ? "true" : "false"));
            }));
        listeners_.push_back(bus->Listen<GameEvents::BackendRequestUserDataDone>(
            [say](GameEvents::BackendRequestUserDataDone* e) {
                say(std::string("BackendRequestUserDataDone ") + (e->success ? "true" : "false"));
            }));
        // The error is added only when there is one, so a good login reads "BI_Login guest true"
        // and a rejected copy reads "BI_Login guest false invalid file".
        listeners_.push_back(bus->Listen<GameEvents::BI_Login>([say](GameEvents::BI_Login* e) {
            say("BI_Login " + e->method + " " + (e->success ? "true" : "false") +
                (e->error.empty() ? "" : " " + e->error));
        }));
    }
    // Serves events of which only the arrival matters. The caller names T and the compiler deduces
    // Say. The name is kept as a bare pointer, so it has to be a string literal or live as long as
    // the listener.
    template <typename T, typename Say>
    void listen(Say say, const char* name) {
        listeners_.push_back(QEventManager::Instance()->Listen<T>([say, name](T*) { say(name); }));
    }

    // Sends the login right after the backend's start was requested, without waiting for it as
    // StartBackend does, so both proceed within the frames run here. At 60 frames a second the
    // default of 2.0 seconds gives 120 frames.
    void Login(double seconds = 2.0) {
        // The start-up queue started the backend before the login starts.
        QBackendManager::Init({});
        QEventManager::Instance()->Send(GameEvents::StartLogin::Create());
        RunFrames(static_cast<int>(seconds * 60));
    }

    // Plants the text as the cloud copy of the device account, then logs in. The account must
    // exist first, because the store names the file by user id and the id is known only after a
    // sign-in.
    void ExpectRejectedCloudFile(const std::string& stored) {
        // The device account exists already and holds the file.
        ASSERT_TRUE(StartBackend());
        std::string uid;
        QBackendManager::BackendLoginByDeviceId(QPlatformUtils::Instance().GetUUID(),
                                                [&](bool, std::shared_ptr<sdk::BackendUser> user) {
                                                    if (user) uid = user->UserId();
                                                });
        RunFrames(5);
        // With an empty id the path below would name the store folder instead of a file in it, so
        // the helper stops here.
        ASSERT_FALSE(uid.empty());
        base::WriteAtomically(dataFolder_ / "store" / uid, stored);
        // The device record gets a level of its own, so the check after the login can tell it from
        // the 9 in the cut file.
        record_->SetLevel(5);
        Login();
        // Reading the last entry of an empty list is undefined, so the size is asserted before
        // back() is used.
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events.back(), "BI_Login guest false invalid file");
        EXPECT_EQ(record_->GetLevel(), 5);
        EXPECT_FALSE(QGameRuntime::Instance()->HasLoggedIn());
    }

    std::vector<std::string> events;
    // Declared after events and therefore destroyed before it, so the handles are released while
    // the list the listeners write to still exists.
    std::vector<QEventManager::ListenerPtr> listeners_;
};

// GameStart stands before BackendLoginFinished in the list, which proves that the start does not
// wait for the sign-in. Afterwards the record carries the account's user id and the device id.
TEST_F(LoginStart, ANewInstallationSignsInTheDeviceAccountAndSettlesOnAFreshCloudRecord) {
    Login();
    EXPECT_EQ(events,
              (Events{"StartLogin", "SocialRetriveLogin", "LoadLocalUserData", "GameStart",
                      "BackendLoginFinished true", "BackendRequestUserDataDone true", "UserLoadRemote",
                      "UserProfileChosen", "LoginFinished", "BI_Login guest true"}));
    const std::string device = QPlatformUtils::Instance().GetUUID();
    ASSERT_FALSE(device.empty());
    EXPECT_FALSE(record_->GetUserId().empty());
    EXPECT_EQ(backend_->CurrentUserId(), record_->GetUserId());
    EXPECT_EQ(record_->GetDeviceId(), device);
    EXPECT_TRUE(QGameRuntime::Instance()->HasLoggedIn());
}

// The first four events are the same in each case, and the tail holds what may follow them.
// Offline the sign-in reports its failure and closes with BI_Login, while for "fail" and "hang"
// the list ends at GameStart.
TEST_F(LoginStart, TheGameStartsBeforeTheNetworkAndAFailedSignInEndsWithoutALogin) {
    const struct {
        const char* mode;
        Events tail;
    } cases[] = {
        {"offline",
         {"BackendLoginFinished false", "BackendRequestUserDataDone false",
          "BI_Login guest false normal failed"}},
        // The dependency check fails: no sign-in at all in this run.
        {"fail", {}},
        {"hang", {}},
    };
    // The fixture, its logics and its listeners live through all the cases, so the recorded events
    // and the backend manager have to be reset by hand, or one case would show up in the next.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        std::string error;
        ASSERT_TRUE(sdk::ServiceSettings::Apply(std::string("backend=") + each.mode, error)) << error;
        events.clear();
        // Each case is a new run of the game.
        QBackendManager::ResetForTests();
        // Ten seconds are 600 frames, which gives an unwanted late event time to appear before the
        // lists are compared.
        Login(10.0);
        Events expected{"StartLogin", "SocialRetriveLogin", "LoadLocalUserData", "GameStart"};
        expected.insert(expected.end(), each.tail.begin(), each.tail.end());
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(QGameRuntime::Instance()->HasLoggedIn());
        EXPECT_EQ(QBackendManager::backendUser, nullptr);
    }
}

// The text lacks its closing brace but shows a level of 9. If the readable part were taken over,
// the record would end at 9 instead of 5.
TEST_F(LoginStart, ACutCloudFileKeepsTheDeviceRecord) { ExpectRejectedCloudFile("{\"_level\": 9"); }

// A file cut to nothing is a rejected copy too, not an account without one.
TEST_F(LoginStart, AnEmptyCloudFileKeepsTheDeviceRecord) { ExpectRejectedCloudFile(""); }

TEST_F(LoginStart, WithoutAUsableBackendTheGameStartsAndNoSignInHappens) {
    // Takes out the backend that the fixture installed, so backend_ must not be used from here on.
    sdk::BackendService::Install(nullptr);
    Login(5.0);
    EXPECT_EQ(events, (Events{"StartLogin", "SocialRetriveLogin", "LoadLocalUserData", "GameStart"}));
    EXPECT_FALSE(QGameRuntime::Instance()->HasLoggedIn());
}

// Avatar 1 has price 0 and fragment 0, avatar 2 costs 300. Both meet a record that holds a picture
// address: after the login avatar 2 is still set, while avatar 1 is replaced by
// FACEBOOK_AVATAR_ID.
TEST_F(LoginStart, AFreeAvatarGivesWayToTheSocialPicture) {
    QTableManager::Instance().FindTable("player_avatar")->LoadTable(R"([
      {"id": 1, "icon": "a1", "big_pic": "a1", "puzzle_icon": "a1", "can_drop": 0, "fragment": 0, "price": 0},
      {"id": 2, "icon": "a2", "big_pic": "a2", "puzzle_icon": "a2", "can_drop": 1, "fragment": 24, "price": 300}
    ])");
    record_->SetAvatarUrl("https://example.invalid/me.png");
    record_->SetAvatarId(2);
    Login();
    EXPECT_EQ(record_->GetAvatarId(), 2) << "a paid avatar stays";
    events.clear();
    record_->SetAvatarId(1);
    // Sending the event directly repeats just the step that picks the avatar, without a second
    // login. The check follows with no frame between, so the avatar has to change during Send.
    QEventManager::Instance()->Send(
        GameEvents::UserProfileChosen::Create(SocialPlatformType::None, RecordMergeResult::UseLocal));
    EXPECT_EQ(record_->GetAvatarId(), QGameTools::FACEBOOK_AVATAR_ID);
}

// The strings are compared by content, not by pointer. "guest" is also the method BI_Login carries
// in the device sign-ins above.
TEST_F(LoginStart, TheMethodFollowsThePlatform) {
    EXPECT_STREQ(QBackendLoginLogic::GetSlotByPlatform(SocialPlatformType::None), "guest");
    EXPECT_STREQ(QBackendLoginLogic::GetSlotByPlatform(SocialPlatformType::Facebook), "facebook");
    EXPECT_STREQ(QBackendLoginLogic::GetSlotByPlatform(SocialPlatformType::Apple), "apple");
}

// After the home screen opened at start, the server time is asked for 120 s later and then 300,
// 600, 900 ... s apart (at most 1800) while game time holds none; offline the asking waits.
TEST_F(LoginStart, TheServerTimeIsAskedAgainOnAGrowingSchedule) {
    ASSERT_TRUE(StartBackend());
    int probes = 0;
    // The clock counts how often it is asked and answers 0. The later probes show that this answer
    // does not end the asking.
    backend_->SetServerClock([&] {
        ++probes;
        return 0LL;
    });
    QGameRuntime::Instance()->SetHasLoggedIn(true);
    std::string error;
    ASSERT_TRUE(sdk::ServiceSettings::Apply("backend=hang", error));
    auto* bus = QEventManager::Instance();
    // Two home events go out, yet the count is 1 after 121 seconds, so they do not lead to two
    // schedules side by side.
    bus->Send(GameEvents::GameToHome::Create(GameEvents::GameToHome::Reason::m3_success, 0));
    bus->Send(GameEvents::GameToHome::Create(GameEvents::GameToHome::Reason::game_start, 0));
    // Steps of half a second keep the long waits cheap: 119 seconds take 238 frames.
    auto runFor = [&](double seconds) { RunFrames(static_cast<int>(seconds * 2), 0.5); };
    // The runs stop just before or after a due time. The first probe is due at 120, between 119
    // and 121; the second about 300 later, with the run reaching 422; the third about 600 after
    // that, with the run reaching 1023.
    runFor(119.0);
    EXPECT_EQ(probes, 0);
    runFor(2.0);
    EXPECT_EQ(probes, 1);
    runFor(301.0);
    EXPECT_EQ(probes, 2);
    runFor(601.0);
    EXPECT_EQ(probes, 3);
    // The next probe, about 900 seconds after the third, falls due inside these 2000 offline
    // seconds and is held back. Once the network is reachable it comes within 11 seconds, not
    // after another full interval.
    Native().SetReachable(false);
    runFor(2000.0);
    EXPECT_EQ(probes, 3);
    Native().SetReachable(true);
    runFor(11.0);
    EXPECT_EQ(probes, 4);
}

}  // namespace
}  // namespace onlinetest
