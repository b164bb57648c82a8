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
#include "game/core/CoreFixture.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/online/QBackendLoginLogic.h"
#include "game/online/QBackendManager.h"
#include "game/online/QSocialLogic.h"
#include "game/platform/QPlatformUtils.h"
#include "game/playerdata/QUserData.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/service/ServiceSettings.h"

namespace onlinetest {
namespace {

using Events = std::vector<std::string>;

class LoginStart : public coretest::CoreFixture {
protected:
    LoginStart() {
        sdk::LocalBackend::Options options;
        options.storeFolder = dataFolder_ / "store";
        auto backend = std::make_unique<sdk::LocalBackend>(options);
        backend_ = backend.get();
        sdk::BackendService::Install(std::move(backend));
        QBackendManager::backendUser.reset();
        record_ = std::make_shared<QUserData>();
        QGameRuntime* runtime = QGameRuntime::Instance();
        runtime->SetUserData(record_);
        runtime->AddLogicActive<QBackendLoginLogic>();
        runtime->AddLogicActive<QSocialLogic>();
        auto* bus = QEventManager::Instance();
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
        listeners_.push_back(bus->Listen<GameEvents::BI_Login>([say](GameEvents::BI_Login* e) {
            say("BI_Login " + e->method + " " + (e->success ? "true" : "false") +
                (e->error.empty() ? "" : " " + e->error));
        }));
    }
    ~LoginStart() override { sdk::BackendService::Install(nullptr); }

    template <typename T, typename Say>
    void listen(Say say, const char* name) {
        listeners_.push_back(QEventManager::Instance()->Listen<T>([say, name](T*) { say(name); }));
    }

    void Login(double seconds = 2.0) {
        QEventManager::Instance()->Send(GameEvents::StartLogin::Create());
        RunFrames(static_cast<int>(seconds * 60));
    }

    void ExpectRejectedCloudFile(const std::string& stored) {
        const std::string device = QPlatformUtils::Instance().GetUUID();
        std::filesystem::create_directories(dataFolder_ / "store");
        base::WriteAtomically(dataFolder_ / "store" / device, stored);
        record_->SetLevel(5);
        Login();
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events.back(), "BI_Login guest false invalid file");
        EXPECT_EQ(record_->GetLevel(), 5);
        EXPECT_FALSE(QGameRuntime::Instance()->HasLoggedIn());
    }

    sdk::LocalBackend* backend_ = nullptr;
    std::shared_ptr<QUserData> record_;
    std::vector<std::string> events;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(LoginStart, ANewInstallationSignsInTheDeviceAccountAndSettlesOnAFreshCloudRecord) {
    Login();
    EXPECT_EQ(events,
              (Events{"StartLogin", "SocialRetriveLogin", "LoadLocalUserData", "GameStart",
                      "BackendLoginFinished true", "BackendRequestUserDataDone true", "UserLoadRemote",
                      "UserProfileChosen", "LoginFinished", "BI_Login guest true"}));
    const std::string device = QPlatformUtils::Instance().GetUUID();
    ASSERT_FALSE(device.empty());
    EXPECT_EQ(backend_->CurrentUserId(), device);
    EXPECT_EQ(record_->GetUserId(), device);
    EXPECT_EQ(record_->GetDeviceId(), device);
    EXPECT_TRUE(QGameRuntime::Instance()->HasLoggedIn());
}

TEST_F(LoginStart, TheGameStartsBeforeTheNetworkAndAFailedSignInEndsWithoutALogin) {
    const struct {
        const char* mode;
        Events tail;
    } cases[] = {
        {"offline",
         {"BackendLoginFinished false", "BackendRequestUserDataDone false",
          "BI_Login guest false normal failed"}},
        {"fail",
         {"BackendLoginFinished false", "BackendRequestUserDataDone false",
          "BI_Login guest false normal failed"}},
        {"hang", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        std::string error;
        ASSERT_TRUE(sdk::ServiceSettings::Apply(std::string("backend=") + each.mode, error)) << error;
        events.clear();
        Login(10.0);
        Events expected{"StartLogin", "SocialRetriveLogin", "LoadLocalUserData", "GameStart"};
        expected.insert(expected.end(), each.tail.begin(), each.tail.end());
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(QGameRuntime::Instance()->HasLoggedIn());
        EXPECT_EQ(QBackendManager::backendUser, nullptr);
    }
}

TEST_F(LoginStart, ACutCloudFileKeepsTheDeviceRecord) { ExpectRejectedCloudFile("{\"_level\": 9"); }

// A file cut to nothing is a rejected copy too, not an account without one.
TEST_F(LoginStart, AnEmptyCloudFileKeepsTheDeviceRecord) { ExpectRejectedCloudFile(""); }

TEST_F(LoginStart, WithoutAUsableBackendTheGameStartsAndNoSignInHappens) {
    sdk::BackendService::Install(nullptr);
    Login(5.0);
    EXPECT_EQ(events, (Events{"StartLogin", "SocialRetriveLogin", "LoadLocalUserData", "GameStart"}));
    EXPECT_FALSE(QGameRuntime::Instance()->HasLoggedIn());
}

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
    QEventManager::Instance()->Send(
        GameEvents::UserProfileChosen::Create(SocialPlatformType::None, RecordMergeResult::UseLocal));
    EXPECT_EQ(record_->GetAvatarId(), QGameTools::FACEBOOK_AVATAR_ID);
}

TEST_F(LoginStart, TheMethodFollowsThePlatform) {
    EXPECT_STREQ(QBackendLoginLogic::GetSlotByPlatform(SocialPlatformType::None), "guest");
    EXPECT_STREQ(QBackendLoginLogic::GetSlotByPlatform(SocialPlatformType::Facebook), "facebook");
    EXPECT_STREQ(QBackendLoginLogic::GetSlotByPlatform(SocialPlatformType::Apple), "apple");
}

}  // namespace
}  // namespace onlinetest
