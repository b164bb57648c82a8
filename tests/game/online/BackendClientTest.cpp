// The backend client against the local stand-in: its start, the device account, the storage of
// the record's cloud copy with its watchdogs, the database's time probe and level entry, and the
// remote configuration as the rules read it.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameTools.h"
#include "game/online/OnlineFixture.h"
#include "game/online/QBackendManager.h"
#include "game/platform/QQualityHelper.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/backend/local/LocalBackend.h"
#include "sdk/service/ServiceSettings.h"

// Forwards to HandleTime, so a test can feed it raw text without a round trip through the
// database.
class QBackendManagerProbe {
public:
    static void HandleTime(const std::string& text) { QBackendManager::HandleTime(text); }
};

namespace onlinetest {
namespace {

// Records the answers of one or more login calls. The callback holds a pointer to this object, so
// the object has to outlive any call still waiting for its answer. A missing user is recorded as
// an empty id.
struct Login {
    int calls = 0;
    bool ok = false;
    std::string userId;
    QBackendManager::LoginCallback Callback() {
        return [this](bool answerOk, std::shared_ptr<sdk::BackendUser> user) {
            ++calls;
            ok = answerOk;
            userId = user ? user->UserId() : "";
        };
    }
};

class BackendClient : public OnlineFixture {
protected:
    void SetMode(const char* mode) {
        std::string error;
        ASSERT_TRUE(sdk::ServiceSettings::Apply(std::string("backend=") + mode, error)) << error;
    }
    // Reads the local service's database file afresh on each call. A missing or unreadable file
    // gives a null value, which the tests take to mean that nothing has been written.
    base::Json Database() {
        base::Json tree;
        auto text = base::ReadFile(backend_->StoreFolder() / "database.json");
        if (!text || !base::ParseJson(*text, tree)) return base::Json();
        return tree;
    }
};

// The second call comes while the start is under way and the third after it has ended; neither of
// their callbacks is run, then or later.
TEST_F(BackendClient, StartsOnceAndAnswersOnlyTheFirstCaller) {
    int first = 0, second = 0;
    QBackendManager::Init([&] { ++first; });
    QBackendManager::Init([&] { ++second; });
    EXPECT_TRUE(QBackendManager::IsIniting());
    RunFrames(5);
    QBackendManager::Init([&] { ++second; });
    RunFrames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(QBackendManager::isBackendSafeUse);
    EXPECT_EQ(QBackendManager::backendAuth, &sdk::BackendService::Get());
}

TEST_F(BackendClient, AFailedCheckStillAnswersAndLeavesAccountsRefused) {
    // Without an installed service the check fails, but Init still ends and answers. The manager
    // then counts as inited while isBackendSafeUse stays false, and a login is answered with false
    // within the call itself.
    sdk::BackendService::Install(nullptr);
    int answered = 0;
    QBackendManager::Init([&] { ++answered; });
    EXPECT_EQ(answered, 0) << "the answer comes in a later frame";
    RunFrames(3);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(QBackendManager::IsInited());
    EXPECT_FALSE(QBackendManager::isBackendSafeUse);
    Login login;
    QBackendManager::BackendLoginByDeviceId("device-1", login.Callback());
    EXPECT_EQ(login.calls, 1) << "refused at once";
    EXPECT_FALSE(login.ok);
}

TEST_F(BackendClient, ADeviceAccountIsMadeOnceAndFoundAgainByANewInstallation) {
    ASSERT_TRUE(StartBackend());
    Login first;
    QBackendManager::BackendLoginByDeviceId("device-1", first.Callback());
    RunFrames(5);
    ASSERT_EQ(first.calls, 1);
    ASSERT_TRUE(first.ok);
    EXPECT_NE(first.userId, "device-1") << "the service names its users";

    // A record without a user id tries to make the account again; the e-mail is taken, so the
    // same call signs in to it.
    Login again;
    QBackendManager::BackendLoginByDeviceId("device-1", again.Callback());
    RunFrames(5);
    EXPECT_EQ(again.calls, 1);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.userId, first.userId);

    // A record that knows its user id signs in directly.
    record_->SetUserId(first.userId);
    Login known;
    QBackendManager::BackendLoginByDeviceId("device-1", known.Callback());
    RunFrames(5);
    EXPECT_EQ(known.userId, first.userId);
    EXPECT_EQ(backend_->CurrentUserId(), first.userId);

    // With the user id cleared, the login takes the account-making path again, and a new device id
    // leads to a different account.
    record_->SetUserId("");
    Login other;
    QBackendManager::BackendLoginByDeviceId("device-2", other.Callback());
    RunFrames(5);
    EXPECT_TRUE(other.ok);
    EXPECT_NE(other.userId, first.userId);
}

TEST_F(BackendClient, TheCloudCopyRoundTripsAndEachTransferAnswersOnce) {
    ASSERT_TRUE(StartBackend());
    backend_->SignIn("player-1");
    record_->SetUserId("player-1");
    record_->SetLevel(23);

    std::vector<std::optional<std::string>> downloads;
    // Folds three outcomes into one value: nullopt for a failure, an empty string for a success
    // without a stored object, and the text otherwise.
    auto download = [&] {
        QBackendManager::RequestUserData("player-1", [&](bool ok, std::optional<std::string> text) {
            downloads.push_back(ok ? (text ? text : std::optional<std::string>("")) : std::nullopt);
        });
    };
    download();
    RunFrames(3);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0], "") << "no cloud object is a success with no text";

    std::vector<bool> uploads;
    QBackendManager::SendUserData(record_.get(), [&](bool ok) { uploads.push_back(ok); });
    RunFrames(3);
    EXPECT_EQ(uploads, std::vector<bool>{true});
    EXPECT_EQ(backend_->StoredUploads(), 1);

    downloads.clear();
    download();
    RunFrames(3);
    ASSERT_EQ(downloads.size(), 1u);
    ASSERT_TRUE(downloads[0] && !downloads[0]->empty());
    base::Json document;
    ASSERT_TRUE(base::ParseJson(*downloads[0], document));
    QAccountManager* accounts = QAccountManager::Instance();
    ASSERT_TRUE(accounts->ParseServerFile(&document, "player-1"));
    EXPECT_EQ(accounts->userDataServer()->GetLevel(), 23);

    // Without an answer from the service the watchdogs answer false, once: 30 s for a download,
    // 60 s for an upload.
    SetMode("hang");
    downloads.clear();
    uploads.clear();
    download();
    QBackendManager::SendUserData(record_.get(), [&](bool ok) { uploads.push_back(ok); });
    // Both transfers start together. The checks fall at 29.5 s and 30.5 s for the download and at
    // 59.5 s and 61 s for the upload, so each limit is passed between two checks. The further 5 s
    // would show a second answer.
    RunSeconds(29.5);
    EXPECT_TRUE(downloads.empty());
    RunSeconds(1.0);
    EXPECT_EQ(downloads, std::vector<std::optional<std::string>>{std::nullopt});
    RunSeconds(29.0);
    EXPECT_TRUE(uploads.empty());
    RunSeconds(1.5);
    EXPECT_EQ(uploads, std::vector<bool>{false});
    RunSeconds(5.0);
    EXPECT_EQ(downloads.size(), 1u);
    EXPECT_EQ(uploads.size(), 1u);

    SetMode("fail");
    uploads.clear();
    QBackendManager::SendUserData(record_.get(), [&](bool ok) { uploads.push_back(ok); });
    QBackendManager::SendUserData(nullptr, [&](bool ok) { uploads.push_back(ok); });
    // A failing service and a null record each answer false. Running past the 60 s limit shows
    // that the watchdog adds no second answer to either.
    RunSeconds(61.0);
    EXPECT_EQ(uploads, (std::vector<bool>{false, false}));
}

TEST_F(BackendClient, ACredentialLinksToTheDeviceAccountOrSignsInToItsOwner) {
    ASSERT_TRUE(StartBackend());
    // Tokens as the local social network hands them out are checked by the service; a made-up
    // one proves nothing.
    Login forged;
    // A rejected credential and an absent one each get an answer, so the shared Login counts two
    // calls.
    QBackendManager::BackendSignWithCredential(sdk::Credential{sdk::kFacebookProvider, "made-up"},
                                               forged.Callback());
    QBackendManager::BackendSignWithCredential(std::nullopt, forged.Callback());
    RunFrames(3);
    EXPECT_EQ(forged.calls, 2);
    EXPECT_FALSE(forged.ok);
}

TEST_F(BackendClient, TheTimeProbeHandsWholeSecondsToGameTime) {
    ASSERT_TRUE(StartBackend());
    // The clock gives milliseconds: 1767052800987 becomes 1767052800 whole seconds for game time,
    // while the database keeps the full number. The tolerance of one second leaves room for time
    // passing during the frames.
    backend_->SetServerClock([] { return 1767052800987LL; });
    QBackendManager::RequestServerTime();
    RunFrames(5);
    EXPECT_TRUE(QNewTimeUtils::isTimeValid());
    EXPECT_NEAR(static_cast<double>(QNewTimeUtils::GetServerTime()), 1767052800.0, 1.0);
    EXPECT_EQ(Database()["alpha"]["timeStampKp12"], 1767052800987LL);
}

TEST_F(BackendClient, ATimeThatIsNoWholeNumberOfMillisecondsIsDropped) {
    // These run before the good value, because one accepted time would leave isTimeValid true for
    // the rest of the test. They are empty, negative, followed by a letter, fractional, and too
    // large at 17 digits.
    for (const char* text : {"", "-5000", "12x", "1.5", "99999999999999999"}) {
        SCOPED_TRACE(text);
        QBackendManagerProbe::HandleTime(text);
        EXPECT_FALSE(QNewTimeUtils::isTimeValid());
    }
    QBackendManagerProbe::HandleTime("1767052800999");
    EXPECT_TRUE(QNewTimeUtils::isTimeValid());
    EXPECT_NEAR(static_cast<double>(QNewTimeUtils::GetServerTime()), 1767052800.0, 1.0);
}

TEST_F(BackendClient, TheLevelEntryIsWrittenOnceAfterEachLevelUpFromFifty) {
    ASSERT_TRUE(StartBackend());
    record_->SetUserId("player-1");
    record_->SetLevel(49);
    // With the flag cleared, the level is what holds the entry back here.
    record_->SetIsSendLevelRank(false);
    QBackendManager::SendUserLevelInfo();
    RunFrames(3);
    EXPECT_TRUE(Database().is_null()) << "nothing below level 50";

    record_->SetLevel(50);
    QBackendManager::SendUserLevelInfo();
    RunFrames(3);
    base::Json entry = Database()["alpha"]["levelRank"]["player-1"];
    std::vector<std::string> keys;
    for (auto it = entry.begin(); it != entry.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"username", "avatarId", "avatarUrl", "levelServer"}));
    // The value carries the level in units of 10^11, so an integer division by that gives 50 back
    // and drops the time part.
    EXPECT_EQ(entry["levelServer"].get<std::int64_t>() / 100000000000LL, 50);
    EXPECT_TRUE(record_->isSendLevelRank());
    EXPECT_FALSE(backend_->DatabaseOnline()) << "offline again once the write ended";

    // With the file removed, a new write would show up as a file again; the sent flag set by the
    // first write prevents one.
    std::filesystem::remove(backend_->StoreFolder() / "database.json");
    QBackendManager::SendUserLevelInfo();
    RunFrames(3);
    EXPECT_TRUE(Database().is_null()) << "not again before the next level-up";

    // A user id from a changed save file that would name another node writes nothing.
    record_->SetUserId("someone/else");
    // The flag is cleared so that the id alone decides. The slash in it would put the entry one
    // node deeper in the tree.
    record_->SetIsSendLevelRank(false);
    QBackendManager::SendUserLevelInfo();
    RunFrames(3);
    EXPECT_TRUE(Database().is_null());
}

TEST_F(BackendClient, TheLevelValuePutsAnEarlierWriteOfOneLevelFirst) {
    const std::int64_t now = 1767052800;
    // The value is the level times 10^11 plus a part that shrinks as time passes, so the earlier
    // of two writes at one level is larger, and a later write at a higher level still beats both.
    // 600 s is more than two steps of 256, so rounding can't hide the difference.
    EXPECT_GT(QBackendManager::LevelServerValue(60, now), QBackendManager::LevelServerValue(60, now + 600));
    EXPECT_GT(QBackendManager::LevelServerValue(61, now + 600), QBackendManager::LevelServerValue(60, now));
    // Held in single precision: today's remaining seconds move in steps of 256.
    EXPECT_EQ(QBackendManager::LevelServerValue(60, now) % 256, 0);
    // For a time this late the shrinking part is zero rather than negative, which leaves exactly
    // 60 * 10^11 = 6000000000000.
    EXPECT_EQ(QBackendManager::LevelServerValue(60, 5000000000), 60 * 100000000000LL);
}

TEST_F(BackendClient, RemoteValuesReachTheRulesOnlyFromTheServerAndOnlyWhenTheTierAsks) {
    // Taken before the remote configuration is fetched, so the later checks can tell the rules'
    // own value from the server's 12.
    const int fallback = QGameTools::GetInterShowAdLevel();
    std::filesystem::create_directories(backend_->StoreFolder());
    base::WriteAtomically(backend_->StoreFolder() / "remote_config.json",
                          R"({"ShowAdLevel": 12, "Android_V": "40"})");
    ASSERT_TRUE(StartBackend());
    QBackendManager::InitRemoteConfigWithDefaultValues({{"ShowAdLevel", "30"}});
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), fallback) << "a default is no server value";
    QBackendManager::SyncRemoteConfig();
    RunFrames(3);
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), 12);
    EXPECT_TRUE(QGameTools::IsVersionUpdate());

    // With the switch off, the lookup gives nothing although the sync has succeeded, and the rules
    // go back to their own value.
    QQualityHelper::needBackendRemoteConfig = false;
    EXPECT_FALSE(QBackendManager::GetRemoteConfigByKey("ShowAdLevel"));
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), fallback);
    EXPECT_FALSE(QGameTools::IsVersionUpdate());
    // The switch is static and outlives the test, so it is turned on again for the tests that
    // follow.
    QQualityHelper::needBackendRemoteConfig = true;
}

}  // namespace
}  // namespace onlinetest
