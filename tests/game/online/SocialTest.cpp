// The social side against the local social network: names cut for display, the wrapper's logout
// grace, the registry, the profile's picture, the friends kept on the device, and the social
// logic's restore at start, manual login refusals, the end of a bind and the friends refresh.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Preferences.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/online/OnlineFixture.h"
#include "game/online/QGameFriendsList.h"
#include "game/online/QSocialLogic.h"
#include "game/online/QSocialManager.h"
#include "game/online/QSocialPlatforms.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "sdk/service/ServiceSettings.h"
#include "sdk/social/Social.h"
#include "sdk/social/local/LocalSocialNetwork.h"

namespace onlinetest {
namespace {

// A name of 15 or more units keeps its first 12 and gets three dots, while 14 units pass whole.
// "Exactly fifteen" has 15 and becomes "Exactly fift...". The Cyrillic name takes two bytes a
// letter in UTF-8 but one UTF-16 unit, so a count of bytes would cut it too early. The original
// name stays available.
TEST(SocialNames, LongNamesAreCutForDisplayByUtf16Units) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"Fourteen chars", "Fourteen chars"},
        {"Twenty characters!!!", "Twenty chara..."},
        {"Exactly fifteen", "Exactly fift..."},
        // Each emoji is two UTF-16 units: seven of them are 14 units and stay whole.
        {"\U0001F34E\U0001F34E\U0001F34E\U0001F34E\U0001F34E\U0001F34E\U0001F34E",
         "\U0001F34E\U0001F34E\U0001F34E\U0001F34E\U0001F34E\U0001F34E\U0001F34E"},
        {"Яблоко и груша в саду", "Яблоко и гру..."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QSocial::UserInfo info;
        info.set_name(each.name);
        EXPECT_EQ(info.name(), each.shown);
        EXPECT_EQ(info.originalName(), each.name);
    }
    QSocial::UserInfo info;
    info.set_id("1");
    info.set_id(nullptr);
    EXPECT_EQ(info.id(), "1") << "a missing value leaves the field";
}

// Only the text at picture, data, url counts as the picture. A profile without it is still a valid
// profile with an empty picture, but a dictionary that is not a JSON object gives no profile at
// all.
TEST(SocialProfile, ThePictureComesOnlyFromItsNestedUrl) {
    auto full = QSocial::QSocialFB::UserInfoFromDictionary(
        R"({"id": "7", "name": "Mira", "email": "m@x.invalid", "picture": {"data": {"url": "https://p.invalid/m.png"}}})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->id(), "7");
    EXPECT_EQ(full->picture(), "https://p.invalid/m.png");
    // The three shapes are no picture, a plain string where an object belongs, and an array in
    // place of the data object.
    for (const char* dictionary : {R"({"id": "7"})", R"({"id": "7", "picture": "https://p.invalid/m.png"})",
                                   R"({"id": "7", "picture": {"data": []}})"}) {
        auto info = QSocial::QSocialFB::UserInfoFromDictionary(dictionary);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->picture(), "") << dictionary;
    }
    EXPECT_FALSE(QSocial::QSocialFB::UserInfoFromDictionary("[1, 2]"));
}

class Friends : public coretest::CoreFixture {
protected:
    // The client id is read through the lambda at each call, so a test that assigns clientId acts
    // as another device from then on.
    Friends() {
        playerdata::Environment().clientId = [this] { return clientId; };
    }
    // The lambda holds a pointer to this fixture. The destructor body runs before the members are
    // destroyed, so the environment lets go of it while clientId still exists.
    ~Friends() override { playerdata::ResetEnvironment(); }
    std::string clientId = "device-A";
};

// Saves one friend without a cheat count and one with a count of 1, then looks at the stored text
// as well as at a second list that loads it. Checking both shows that the cheater is dropped on
// saving, not merely hidden on loading.
TEST_F(Friends, OnlyFriendsWithoutCheatsAreKeptAndReadBack) {
    QSocial::QGameFriendsList list(true);
    QSocial::QGameFriendInfo honest("1", "Pip", "p1");
    honest.set_level(42);
    QSocial::QGameFriendInfo cheat("2", "Quill", "p2");
    cheat.set_cheaterCount(1);
    list.friends() = {honest, cheat};
    list.save();
    // The client id is part of the key, so device-B, used further down, looks under another key
    // and finds nothing.
    const std::string key = "qsl.ls.friends_device-A_1";
    base::Json stored;
    ASSERT_TRUE(base::ParseJson(base::Preferences::Shared().GetString(key), stored));
    ASSERT_EQ(stored["friends"].size(), 1u);
    // The names are compared as an ordered list, so the order of the fields in the stored text is
    // checked too. Alphabetical order would put cheaterCount first.
    std::vector<std::string> keys;
    for (auto it = stored["friends"][0].begin(); it != stored["friends"][0].end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "picture", "gameUserName", "gameUserId", "level",
                                              "cheaterCount"}));

    QSocial::QGameFriendsList loaded(true);
    loaded.load();
    ASSERT_EQ(loaded.friends().size(), 1u);
    EXPECT_EQ(loaded.friends()[0].id(), "1");
    EXPECT_EQ(loaded.friends()[0].level(), 42);
    EXPECT_EQ(loaded.friends()[0].cheaterCount(), 0);

    // Another device of the same player keeps its own cache.
    clientId = "device-B";
    QSocial::QGameFriendsList other(true);
    other.load();
    EXPECT_TRUE(other.friends().empty());
}

// Damaged text, a wrong top level or a friends value that is not an array loads as an empty list.
// In the last case one of three elements survives: the number 7 is no entry, and the friend with a
// cheater count of 3 is left out on loading as well.
TEST_F(Friends, ForeignOrDamagedStoredValuesLoadWhatTheyCan) {
    const std::string key = "qsl.ls.friends_device-A_1";
    const struct {
        const char* stored;
        std::size_t count;
    } cases[] = {
        {"", 0},
        {"not json", 0},
        {"[1]", 0},
        {R"({"friends": null})", 0},
        {R"({"friends": {"id": "1"}})", 0},
        {R"({"friends": [{"id": "1", "name": "Pip"}, 7, {"id": "2", "cheaterCount": 3}]})", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        base::Preferences::Shared().SetString(key, each.stored);
        QSocial::QGameFriendsList list(true);
        list.load();
        EXPECT_EQ(list.friends().size(), each.count);
    }
    // The value of the last case is still stored, so this list holds one friend. Its entry has
    // neither a count nor a level, which shows the defaults: 0 for the count and -1 for the level.
    QSocial::QGameFriendsList list(true);
    list.load();
    EXPECT_EQ(list.friends()[0].cheaterCount(), 0) << "no count reads as none";
    EXPECT_EQ(list.friends()[0].level(), -1);

    list.clearCache();
    EXPECT_FALSE(base::Preferences::Shared().HasKey(key));
    // A list made with false stays in memory. Its save leaves the key absent, which can be seen
    // here because clearCache has just removed it.
    QSocial::QGameFriendsList memoryOnly(false);
    memoryOnly.friends().push_back(QSocial::QGameFriendInfo("3", "Wren", ""));
    memoryOnly.save();
    EXPECT_FALSE(base::Preferences::Shared().HasKey(key));
}

// The 20-unit name reaches the JSON as 12 units and three dots, so the entry does not carry the
// full name. The level is unknown for a friend known only from the platform and stays at -1.
TEST_F(Friends, AnEntryMadeFromAFriendKeepsTheCutName) {
    QSocial::FriendInfoBase friendInfo("1", "Twenty characters!!!", "pic");
    QSocial::QGameFriendInfo entry(friendInfo);
    base::Json json = base::Json::object();
    entry.toJson(json);
    EXPECT_EQ(json["name"], "Twenty chara...");
    EXPECT_EQ(entry.level(), -1);
}

// The social logic with the local network and a registry of [Facebook].
class Social : public OnlineFixture {
protected:
    // The order matters: the network is installed before the registry starts its platforms, and
    // the logic is added when the registry is ready. The frames between let each step finish, and
    // the last one lets the logic wake before a test sends it events.
    Social() {
        auto network = std::make_unique<sdk::LocalSocialNetwork>();
        network_ = network.get();
        sdk::SocialService::Install(std::move(network));
        QSocialManager::Instance()->Init({SocialPlatformType::Facebook});
        RunFrames(2);
        logic_ = &QGameRuntime::Instance()->AddLogicActive<QSocialLogic>();
        RunFrames(1);
    }

    // Asks the logic which platform it restores and waits for the answer, for at most 2100 frames,
    // or 35 seconds. Count stands for no answer yet, since None is a real answer; a run that times
    // out returns Count and fails the caller's comparison.
    SocialPlatformType Restore() {
        SocialPlatformType answered = SocialPlatformType::Count;
        QEventManager::Instance()->Send(GameEvents::SocialRetriveLogin::Create(
            [&](SocialPlatformType platform) { answered = platform; }));
        RunUntil([&] { return answered != SocialPlatformType::Count; }, 60 * 35);
        return answered;
    }
    // The pointer is followed unchecked, which relies on the constructor having registered
    // Facebook.
    QSocial::ISocialPlatform& Facebook() {
        return *QSocialManager::Instance()->GetSocialPlatform(SocialPlatformType::Facebook);
    }

    sdk::LocalSocialNetwork* network_ = nullptr;
    QSocialLogic* logic_ = nullptr;
};

// The constructor passed only Facebook, so asking for Apple gives a null pointer rather than an
// idle platform. The single activation shows that starting the registry activated the network
// once.
TEST_F(Social, TheRegistryHoldsOnlyThePlatformsItWasGiven) {
    QSocialManager& registry = *QSocialManager::Instance();
    EXPECT_EQ(registry.GetSocialPlatform(SocialPlatformType::Apple), nullptr);
    EXPECT_FALSE(registry.IsPlatformSupport(SocialPlatformType::Apple));
    EXPECT_TRUE(registry.IsPlatformSupport(SocialPlatformType::Facebook));
    EXPECT_TRUE(Facebook().IsInitialized());
    EXPECT_EQ(network_->Activations(), 1);
}

// The state remains INIT, so without a restored platform no friends refresh begins.
TEST_F(Social, ANewPlayerRestoresNoPlatform) {
    EXPECT_EQ(Restore(), SocialPlatformType::None);
    EXPECT_EQ(logic_->state(), SocialGameState::INIT);
}

TEST_F(Social, ALiveLoginIsRestoredAndRefreshesTheFriends) {
    bool ok = false;
    // The login goes straight to the platform, past the logic, so that Restore finds a live
    // session as it would after a restart.
    Facebook().LogIn([&](QSocial::ActionResult result) { ok = result == QSocial::ActionResult::Success; });
    RunFrames(2);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Restore(), SocialPlatformType::Facebook);
    EXPECT_EQ(logic_->state(), SocialGameState::START);
    // About a second for each step: the platform's friends, the game's, then done; the stored
    // list is rewritten from the one in memory.
    RunSeconds(1.1);
    EXPECT_EQ(logic_->state(), SocialGameState::FB_FRIENDS_SUCCESSED);
    RunSeconds(1.0);
    EXPECT_EQ(logic_->state(), SocialGameState::GAME_FREINDS_SUCCESSED);
    EXPECT_EQ(base::Preferences::Shared().GetString(QSocial::QGameFriendsList::StoreKey()),
              R"({"friends":[]})");
    RunSeconds(1.0);
    EXPECT_EQ(logic_->state(), SocialGameState::DONE);
    // A finished refresh has no timeout left running, which reads as -1.
    EXPECT_EQ(logic_->stateTimeOut(), -1);
}

// A stored profile makes an old user, but the login behind it can still fail. Then the answer is
// None, and the profile goes both from the logic and from the preferences, so the next start
// treats the player as new.
TEST_F(Social, AnOldUserWhoseLoginFailsRestoresNothingAndForgetsTheProfile) {
    base::Preferences::Shared().SetString("Facebooksocial.id", "7340001");
    base::Preferences::Shared().SetString("Facebooksocial.name", "Orchard Tester");
    // The stored profile is read when the logic wakes: a fresh logic reads it.
    World().Destroy(logic_->SceneObject());
    RunFrames(1);
    logic_ = &QGameRuntime::Instance()->AddLogicActive<QSocialLogic>();
    RunFrames(1);
    ASSERT_TRUE(logic_->IsOldUser(SocialPlatformType::Facebook));
    std::string error;
    // The failure is switched on only after the old user was recognised, so the restore is the
    // step that meets it.
    ASSERT_TRUE(sdk::ServiceSettings::Apply("social=fail", error));
    EXPECT_EQ(Restore(), SocialPlatformType::None);
    EXPECT_FALSE(logic_->IsOldUser(SocialPlatformType::Facebook));
    EXPECT_EQ(base::Preferences::Shared().GetString("Facebooksocial.id"), "");
}

// The fixture leaves the runtime without a backend login. The request is refused before anything
// starts: no login runs, no bind is open and the platform has no session.
TEST_F(Social, AManualLoginNeedsTheBackendLogin) {
    QEventManager::Instance()->Send(GameEvents::SocialManualLogin::Create(SocialPlatformType::Facebook));
    RunFrames(5);
    EXPECT_FALSE(logic_->isLoginning());
    EXPECT_FALSE(QSocialManager::Instance()->IsBinding());
    EXPECT_FALSE(Facebook().IsLoggedIn()) << "the platform was not asked";
}

// Follows one bind from request to logout. The fetched profile waits in infoToConfirm and reaches
// socialInfo and the record only with SocialConfirmLogIn. The reward is marked as received while
// the gems stay the same.
TEST_F(Social, AConfirmedBindMarksTheRecordAndTheBindRewardWithoutGranting) {
    int loggedIn = 0;
    auto listener = QEventManager::Instance()->Listen<GameEvents::SocialLoggedIn>([&](auto*) { ++loggedIn; });
    QGameRuntime::Instance()->SetHasLoggedIn(true);
    record_->SetUserId("player-1");
    const auto gems = record_->GetGems();
    QEventManager::Instance()->Send(GameEvents::SocialManualLogin::Create(SocialPlatformType::Facebook));
    // Already true when Send returns, before a frame has run. That is what lets the second
    // request, sent at once, be recognised and ignored.
    EXPECT_TRUE(logic_->isLoginning());
    QEventManager::Instance()->Send(GameEvents::SocialManualLogin::Create(SocialPlatformType::Facebook));
    RunFrames(5);
    EXPECT_EQ(loggedIn, 1) << "a second request while one runs is ignored";
    EXPECT_TRUE(QSocialManager::Instance()->IsBinding());
    ASSERT_TRUE(logic_->infoToConfirm(SocialPlatformType::Facebook));
    EXPECT_EQ(logic_->socialInfo(SocialPlatformType::Facebook).id(), "") << "the profile waits for the bind";

    // The confirmation is handled inside Send: the bind is closed and the record is marked with no
    // frame in between.
    QEventManager::Instance()->Send(
        GameEvents::SocialConfirmLogIn::Create(true, true, SocialPlatformType::Facebook));
    EXPECT_FALSE(QSocialManager::Instance()->IsBinding());
    EXPECT_EQ(logic_->socialInfo(SocialPlatformType::Facebook).id(), "7340001");
    EXPECT_TRUE(record_->HasBoundSocial(SocialPlatformType::Facebook));
    EXPECT_TRUE(record_->isGotFacebookBoundReward());
    EXPECT_EQ(record_->GetGems(), gems);

    // Asks for the dialog of the bind reward. The callback has to come once, with an empty
    // reference, so the asker gets an answer although no dialog opens. The counter is needed
    // because the check inside the callback would prove nothing if it never ran.
    int answered = 0;
    QEventManager::Instance()->Send(
        GameEvents::TryPopDialog::Create(PopCondition::NULL_, PopEvent::fb_bind_reward, 0,
                                         [&](engine::Ref<QGameDialogBase> dialog) {
                                             ++answered;
                                             EXPECT_FALSE(dialog);
                                         },
                                         {}));
    EXPECT_EQ(answered, 1);

    // A logout shows logged out at once; the profile in memory stays until the next start.
    QEventManager::Instance()->Send(GameEvents::SocialLogout::Create(SocialPlatformType::Facebook));
    EXPECT_FALSE(Facebook().IsLoggedIn());
    EXPECT_EQ(logic_->socialInfo(SocialPlatformType::Facebook).id(), "7340001");
    EXPECT_EQ(base::Preferences::Shared().GetString("Facebooksocial.id"), "");
    EXPECT_TRUE(record_->HasBoundSocial(SocialPlatformType::Facebook));
}

// After LogOut the wrapper answers logged out whatever the network reports. The checks lie on both
// sides of the ten seconds: still hidden at 9.5, visible at 10.5.
TEST_F(Social, TheLogoutGraceHidesTheNetworksLoginForTenSeconds) {
    Facebook().LogIn({});
    RunFrames(2);
    ASSERT_TRUE(Facebook().IsLoggedIn());
    Facebook().LogOut();
    // The network reports a login again, as one that has not caught up with the logout would.
    base::Preferences::Shared().SetString(sdk::LocalSocialNetwork::kSessionKey, network_->TestAccount().id);
    EXPECT_FALSE(Facebook().IsLoggedIn());
    RunSeconds(9.5);
    EXPECT_FALSE(Facebook().IsLoggedIn());
    RunSeconds(1.0);
    EXPECT_TRUE(Facebook().IsLoggedIn());
}

// A platform sign-in service that answers at once from what the test set.
class FakeSignIn : public sdk::PlatformSignIn {
public:
    // An unset state stands for a service that gives no answer, and an unset account for a sign-in
    // the user cancelled.
    std::optional<CredentialState> state;
    std::optional<Account> account;
    // Counts only the interactive step. Asking for the credential state leaves it alone, so a test
    // can prove that a login went through without the user.
    int signIns = 0;
    void GetCredentialState(
        const std::string&,
        std::function<void(std::optional<CredentialState>, std::string)> answer) override {
        // The answer arrives inside the call, so the tests can read the result on the next line
        // without running frames.
        answer(state, state ? "" : "no answer");
    }
    void SignIn(std::function<void(std::optional<Account>, std::string)> answer) override {
        ++signIns;
        answer(account, account ? "" : "cancelled");
    }
};

// Goes through a login without a service, a first sign-in, a silent one and a revoked one. The
// user id is kept in the preferences so that a later object can skip the interactive step, while
// the token stays in the object that signed in.
TEST_F(Friends, ThePlatformSignInRemembersTheUserButNeverTheToken) {
    QSocial::QSocialApple apple;
    apple.Init();
    // Starts as Success, so the Fail expected below can only come from the callback.
    QSocial::ActionResult result = QSocial::ActionResult::Success;
    apple.LogIn([&](QSocial::ActionResult r) { result = r; });
    EXPECT_EQ(result, QSocial::ActionResult::Fail) << "no service, no login";
    EXPECT_FALSE(apple.IsSupport());

    auto service = std::make_shared<FakeSignIn>();
    service->account = sdk::PlatformSignIn::Account{"apple-9", "Juniper", "identity-secret"};
    apple.AttachSignIn(service);
    apple.LogIn([&](QSocial::ActionResult r) { result = r; });
    EXPECT_EQ(result, QSocial::ActionResult::Success);
    EXPECT_EQ(apple.GetAuthToken(), "identity-secret");
    EXPECT_EQ(base::Preferences::Shared().GetString(QSocial::QSocialApple::kUserIdKey), "apple-9");
    // Writes the preferences out so that the raw file can be searched. Looking for the token's
    // text anywhere in it finds the token under whatever key it might be stored.
    base::Preferences::Shared().Save();
    auto stored = base::ReadFile(base::Preferences::Shared().File());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->find("identity-secret"), std::string::npos);

    // A remembered user whose credential still holds signs in without the interactive step; a
    // revoked one goes through it again.
    QSocial::QSocialApple again;
    again.Init();
    again.AttachSignIn(service);
    service->state = sdk::PlatformSignIn::CredentialState::Authorized;
    again.LogIn([&](QSocial::ActionResult r) { result = r; });
    EXPECT_EQ(result, QSocial::ActionResult::Success);
    // Both objects use the same service, so the 1 is still the first object's sign-in. The count
    // reaches 2 only when the revoked credential forces the interactive step.
    EXPECT_EQ(service->signIns, 1);
    service->state = sdk::PlatformSignIn::CredentialState::Revoked;
    // With no account to return, the interactive step ends as cancelled, so the revoked user ends
    // up not logged in.
    service->account.reset();
    again.LogIn([&](QSocial::ActionResult r) { result = r; });
    EXPECT_EQ(result, QSocial::ActionResult::Fail);
    EXPECT_EQ(service->signIns, 2);
    EXPECT_FALSE(again.IsLoggedIn());

    // The first object still holds the account from its own sign-in, so it can give the name
    // although the second one failed.
    std::shared_ptr<QSocial::UserInfo> info;
    apple.FetchUserInfo([&](QSocial::ActionResult r, std::shared_ptr<QSocial::UserInfo> got) {
        result = r;
        info = got;
    });
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name(), "Juniper");
    // Logging out clears the token in memory and leaves no remembered user id, so there is nothing
    // for a silent sign-in to start from.
    apple.LogOut();
    EXPECT_EQ(apple.GetAuthToken(), "");
    EXPECT_EQ(base::Preferences::Shared().GetString(QSocial::QSocialApple::kUserIdKey), "");
}

}  // namespace
}  // namespace onlinetest
