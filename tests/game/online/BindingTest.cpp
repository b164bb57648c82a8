// Binding a social login to the backend account through the local social network and backend,
// with the player-data logic applying the copy that wins: a login nobody owns links to the device
// account; one that another account owns offers that account's record, which the player loads or
// declines (and then the device account signs in again); and the start-up login of a bound record
// signs in with the platform's credential.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Preferences.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/online/OnlineFixture.h"
#include "game/online/QBackendLoginLogic.h"
#include "game/online/QBackendManager.h"
#include "game/online/QFaceBookLoginConfirmDialog.h"
#include "game/online/QSocialLogic.h"
#include "game/online/QSocialManager.h"
#include "game/platform/QPlatformUtils.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/overlays/QMainWaitingDialog.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/native/local/LocalNative.h"
#include "sdk/social/Social.h"
#include "sdk/social/local/LocalSocialNetwork.h"

namespace onlinetest {
namespace {

// One SocialConfirmLogIn as received. The tests meet three pairs: {true, true} when the bind
// holds, {false, true} when the player declines the offered record, and {false, false} when the
// bind runs out of time.
struct Confirm {
    bool confirmUse;
    bool success;
    bool operator==(const Confirm&) const = default;
};

// Runs the player-data, login and social logics together on local services and records their
// outcome from two events. Tests drive them by sending events and then letting time run, as the
// answers come in later frames.
class Binding : public OnlineFixture {
protected:
    Binding() {
        auto bundle = engine::AssetLibrary::OpenBundle("otherui/main_fb_login_confirm_dialog");
        auto json = bundle ? bundle->ReadEntry("Main_FB_Login_Confirm_Dialog.prefab") : std::nullopt;
        if (json)
            AddTemplate("otherui/Main_FB_Login_Confirm_Dialog", "Main_FB_Login_Confirm_Dialog.prefab", *json);
        Canvas().SetActive(true);
        auto network = std::make_unique<sdk::LocalSocialNetwork>();
        // The service takes ownership of the network; the raw pointer is kept for the tests and
        // holds only until another network is installed.
        network_ = network.get();
        sdk::SocialService::Install(std::move(network));
        QSocialManager::Instance()->Init({SocialPlatformType::Facebook});
        RunFrames(2);
        QGameRuntime* runtime = QGameRuntime::Instance();
        runtime->AddLogicActive<QUserDataLogic>();
        login_ = &runtime->AddLogicActive<QBackendLoginLogic>();
        runtime->AddLogicActive<QSocialLogic>();
        listeners_.push_back(QEventManager::Instance()->Listen<GameEvents::SocialConfirmLogIn>(
            [this](GameEvents::SocialConfirmLogIn* e) {
                confirms.push_back({e->confirmUse, e->success});
            }));
        listeners_.push_back(
            QEventManager::Instance()->Listen<GameEvents::BI_Login>([this](GameEvents::BI_Login* e) {
                logins.push_back(e->method + (e->success ? " true" : " false"));
            }));
        QBackendManager::Init({});
        RunFrames(2);
    }

    // The start-up login, to its end.
    void StartUpLogin() {
        QEventManager::Instance()->Send(GameEvents::StartLogin::Create());
        RunSeconds(2.0);
    }
    // Another account that owns the local test account's login and holds a saved game.
    std::string OtherAccountWithRecord(int level, int gems) {
        // Signing in with the network's token makes the account that owns this login, and a record
        // with the given level and gems is stored for it. On return the network is still logged in
        // and the backend still signed in to that account, so a test that needs a start without
        // them has to log out first.
        network_->LogInWithReadPermissions({}, {});
        RunFrames(2);
        std::string uid;
        QBackendManager::BackendSignWithCredential(
            sdk::Credential{sdk::kFacebookProvider, network_->AccessToken().value_or("")},
            [&](bool, std::shared_ptr<sdk::BackendUser> user) { uid = user ? user->UserId() : ""; });
        // The callbacks write to locals by reference, so the frames that deliver the answers have
        // to run before this function returns.
        RunFrames(3);
        QUserData other;
        other.SetUserId(uid);
        other.SetLevel(level);
        // ModifyGems adds to the balance, so the difference is passed to reach the wanted number
        // whatever a new record starts with.
        other.ModifyGems(gems - other.GetGems());
        bool stored = false;
        backend_->SendUserData(uid, QAccountManager::CloudBytes(other), [&](bool ok) { stored = ok; });
        RunFrames(3);
        EXPECT_TRUE(stored);
        return uid;
    }
    void ManualLogin() {
        QEventManager::Instance()->Send(GameEvents::SocialManualLogin::Create(SocialPlatformType::Facebook));
        RunSeconds(1.0);
    }
    // Gives null while no offer is open, which the tests use to tell whether the player is being
    // asked.
    QFaceBookLoginConfirmDialog* Offer() {
        return dynamic_cast<QFaceBookLoginConfirmDialog*>(
            Manager().FindDialogByName(QFaceBookLoginConfirmDialog::kName));
    }

    sdk::LocalSocialNetwork* network_ = nullptr;
    QBackendLoginLogic* login_ = nullptr;
    std::vector<Confirm> confirms;
    std::vector<std::string> logins;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(Binding, ALoginNobodyOwnsLinksToTheDeviceAccountWithoutAsking) {
    StartUpLogin();
    const std::string device = record_->GetUserId();
    ASSERT_FALSE(device.empty());
    ManualLogin();
    EXPECT_EQ(confirms, (std::vector<Confirm>{{true, true}}));
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 0);
    EXPECT_TRUE(record_->HasBoundSocial(SocialPlatformType::Facebook));
    // Linking keeps the account: the record gains the social login, but its user id stays the
    // device's.
    EXPECT_EQ(record_->GetUserId(), device);
    EXPECT_EQ(record_->FacebookId(), "7340001");
    EXPECT_FALSE(QSocialManager::Instance()->IsBinding());

    // The same login again, after a logout: the record is fetched and settled again.
    QEventManager::Instance()->Send(GameEvents::SocialLogout::Create(SocialPlatformType::Facebook));
    RunSeconds(11.0);
    confirms.clear();
    ManualLogin();
    EXPECT_EQ(confirms, (std::vector<Confirm>{{true, true}}));
    EXPECT_EQ(record_->GetUserId(), device);
}

TEST_F(Binding, AnotherAccountsRecordIsOfferedAndLoadedOnConfirm) {
    const std::string other = OtherAccountWithRecord(33, 777);
    // The helper left the login live; logging out makes the start-up login use a device account of
    // its own.
    network_->LogOut();
    StartUpLogin();
    record_->SetLevel(4);
    ASSERT_NE(record_->GetUserId(), other);
    ManualLogin();
    QFaceBookLoginConfirmDialog* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(confirms.empty()) << "the player decides first";
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 0);
    EXPECT_EQ(offer->txtLevelServer->GetText(), "33");
    EXPECT_EQ(offer->txtGemServer->GetText(), "777");
    // The flag marks an open choice: it is true while the dialog waits and false after the
    // confirm.
    EXPECT_TRUE(QAccountManager::Instance()->IsDataChoosing);

    offer->OnConfirm();
    // A second press before a frame has run must not confirm twice; the list below holds one
    // entry.
    offer->OnConfirm();
    RunSeconds(1.0);
    EXPECT_EQ(confirms, (std::vector<Confirm>{{true, true}}));
    EXPECT_EQ(record_->GetUserId(), other);
    EXPECT_EQ(record_->GetLevel(), 33);
    EXPECT_TRUE(record_->HasBoundSocial(SocialPlatformType::Facebook));
    EXPECT_FALSE(QAccountManager::Instance()->IsDataChoosing);
}

TEST_F(Binding, DecliningSignsTheDeviceAccountInAgainOnceTheNetworkIsBack) {
    OtherAccountWithRecord(33, 777);
    network_->LogOut();
    StartUpLogin();
    const std::string device = record_->GetUserId();
    ManualLogin();
    ASSERT_NE(Offer(), nullptr);
    // The network goes down before the decline, so the device account can't sign in again at once
    // and the recovery stays pending.
    Native().SetReachable(false);
    Offer()->OnCancel();
    RunSeconds(1.0);
    EXPECT_EQ(confirms, (std::vector<Confirm>{{false, true}}));
    EXPECT_FALSE(network_->IsLoggedIn());
    EXPECT_EQ(backend_->CurrentUserId(), "") << "signed out until the network is back";
    EXPECT_TRUE(login_->isRecoveringAuth());
    EXPECT_EQ(record_->GetUserId(), device);

    // A bind started meanwhile waits 20 s for the recovery, then fails and frees the screen.
    confirms.clear();
    record_->SetUserId(device);
    // The event starts a bind while the recovery is pending. The checks at 19.5 s and 20.5 s
    // enclose the 20 s limit, and the waiting depth goes from 1 back to 0, so the screen is not
    // left blocked.
    QEventManager::Instance()->Send(GameEvents::SocialLoggedIn::Create(SocialPlatformType::Facebook));
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 1);
    RunSeconds(19.5);
    EXPECT_TRUE(confirms.empty());
    RunSeconds(1.0);
    EXPECT_EQ(confirms, (std::vector<Confirm>{{false, false}}));
    EXPECT_EQ(QMainWaitingDialog::WaitingDepth(), 0);

    // No new login is sent: the pending recovery itself signs the device account in once the
    // network can be reached.
    Native().SetReachable(true);
    RunSeconds(3.0);
    EXPECT_FALSE(login_->isRecoveringAuth());
    EXPECT_EQ(backend_->CurrentUserId(), device);
    EXPECT_EQ(QBackendManager::backendUser->UserId(), device);
}

TEST_F(Binding, ABoundRecordSignsInWithTheLiveLoginsCredential) {
    const std::string other = OtherAccountWithRecord(12, 40);
    record_->SetUserId(other);
    record_->SetSocialBound(SocialPlatformType::Facebook);
    // The helper signed the backend in to this same account, so it is signed out first; otherwise
    // the check of CurrentUserId would pass without a start-up login. The network's login stays
    // live and supplies the credential.
    backend_->SignOut();
    StartUpLogin();
    EXPECT_EQ(backend_->CurrentUserId(), other);
    EXPECT_EQ(logins, (std::vector<std::string>{"facebook true"}));
    EXPECT_EQ(record_->GetUserId(), other);
}

TEST_F(Binding, ALiveLoginOfAnUnboundRecordUsesTheDeviceAccountButNamesThePlatform) {
    network_->LogInWithReadPermissions({}, {});
    RunFrames(2);
    StartUpLogin();
    // The event names the live platform although the record stays unbound: its method does not
    // tell that the device account was the one signed in.
    EXPECT_EQ(logins, (std::vector<std::string>{"facebook true"}));
    EXPECT_FALSE(record_->HasBoundSocial(SocialPlatformType::Facebook));
    EXPECT_EQ(record_->GetDeviceId(), QPlatformUtils::Instance().GetUUID());
}

// Two devices of one player, each with its own data folder, sharing the service: the first binds
// its login and plays, the second takes that record through the offer and plays on, and when the
// first starts again its login's account brings the second's progress by the version map.
TEST_F(Binding, TwoDevicesOfOneLoginTakeEachOthersProgress) {
    // Holds the scene objects of the current run's logics. A new run destroys them first,
    // including the set the fixture made, so that two sets don't answer the same event.
    std::vector<engine::GameObject*> logics;
    // Imitates a restart of the game on the device that owns the folder: the old logics go, the
    // backend manager is reset, and the native service, network and record are made anew, the
    // record being loaded from the folder. The backend itself is left alone, because it is what
    // the two devices share.
    auto startRun = [&](const std::filesystem::path& folder) {
        for (engine::GameObject* object : logics) World().Destroy(*object);
        logics.clear();
        RunFrames(1);
        QBackendManager::ResetForTests();
        base::Preferences::SetDataFolder(folder);
        sdk::NativeService::Install(std::make_unique<sdk::LocalNative>());
        auto network = std::make_unique<sdk::LocalSocialNetwork>();
        network_ = network.get();
        sdk::SocialService::Install(std::move(network));
        QSocialManager::Instance()->Init({SocialPlatformType::Facebook});
        RunFrames(2);
        record_ = std::make_shared<QUserData>();
        QGameRuntime* runtime = QGameRuntime::Instance();
        runtime->SetUserData(record_);
        QUserDataLogic::LoadFromLocal(*record_);
        logics.push_back(&runtime->AddLogicActive<QUserDataLogic>().SceneObject());
        login_ = &runtime->AddLogicActive<QBackendLoginLogic>();
        logics.push_back(&login_->SceneObject());
        logics.push_back(&runtime->AddLogicActive<QSocialLogic>().SceneObject());
        QBackendManager::Init({});
        RunFrames(2);
        StartUpLogin();
    };
    // The 62 s leave time for the changed record to be uploaded; the upload counts below check
    // that it was.
    auto play = [&](int coins, int level) {
        record_->ModifyCoins(coins);
        record_->SetLevel(level);
        RunSeconds(62.0);
    };
    // The fixture's own logic objects belong to no device.
    for (const char* name : {"QUserDataLogic", "QBackendLoginLogic", "QSocialLogic"})
        if (engine::GameObject* object = QGameRuntime::Instance()->SceneObject().Find(name))
            logics.push_back(object);

    startRun(dataFolder_ / "A");
    ManualLogin();
    ASSERT_EQ(confirms, (std::vector<Confirm>{{true, true}}));
    const std::string account = record_->GetUserId();
    play(100, 5);
    const std::int64_t coinsA = record_->GetCoins();
    ASSERT_GE(backend_->StoredUploads(), 1);

    // Folder B has no record yet, so this device signs in with another account, and the login that
    // A has bound leads to an offer showing A's level 5.
    startRun(dataFolder_ / "B");
    ASSERT_NE(record_->GetUserId(), account) << "a device account of its own";
    ManualLogin();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->txtLevelServer->GetText(), "5");
    Offer()->OnConfirm();
    RunSeconds(1.0);
    EXPECT_EQ(record_->GetUserId(), account);
    EXPECT_EQ(record_->GetCoins(), coinsA);
    // Taken before playing, so the comparison shows that B's own progress was uploaded and not
    // just A's.
    const int uploads = backend_->StoredUploads();
    play(1000, 8);
    ASSERT_GT(backend_->StoredUploads(), uploads);

    logins.clear();
    // A last played at level 5 with coinsA. Its start-up login alone, with no manual login, brings
    // level 8 and the 1000 coins that B earned.
    startRun(dataFolder_ / "A");
    EXPECT_EQ(logins, (std::vector<std::string>{"facebook true"}));
    EXPECT_EQ(record_->GetUserId(), account);
    EXPECT_EQ(record_->GetLevel(), 8);
    EXPECT_EQ(record_->GetCoins(), coinsA + 1000);
}

}  // namespace
}  // namespace onlinetest
