/*
 * Checks how the device's record and the cloud's copy are compared by per-device change counters,
 * and what the record holds once one side is taken. The first tests work on bare counter maps; the
 * later ones drive the account manager, where ParseServerFile must accept a copy before
 * DiffLocalRemoteData compares it with the live record. That comparison keeps the local record,
 * takes the server's, or sends an event whose callback carries the player's answer. The last test
 * runs the whole path for two devices that upload to one store.
 */
#include "PersistFixture.h"

#include "base/Files.h"
#include "base/Preferences.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/QUserVersionMap.h"
#include "game/playerdata/SaveDataText.h"
#include "sdk/backend/local/LocalBackend.h"

#include <nlohmann/json.hpp>

#include <random>

namespace persisttest {
namespace {

using Counters = std::vector<std::pair<std::string, int>>;

// Builds a map through its JSON form, the same way a stored one is read. An empty list gives a map
// without counters, and an id listed twice keeps its last version.
QUserVersionMap MapOf(const Counters& counters) {
    QUserVersionMap map(nullptr);
    base::Json object = base::Json::object();
    for (const auto& [id, version] : counters) object[id] = version;
    map.FromJson(object);
    return map;
}

class RecordMerge : public PersistFixture {
protected:
    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
};

// An id missing on one side counts as 0. So {device-A:5} against {device-A:5, E:2} is behind on E
// alone and takes the server's copy, while raising device-A to 6 puts each side ahead on one id
// and makes it a conflict.
TEST_F(RecordMerge, TheDecisionTable) {
    struct Case {
        Counters device, cloud;
        RecordMergeResult expected;
    };
    const Case cases[] = {
        {{{"device-A", 5}}, {{"device-A", 5}}, RecordMergeResult::UseLocal},
        {{{"device-A", 5}}, {{"device-A", 5}, {"E", 2}}, RecordMergeResult::UseServer},
        // Both moved past {D:5}: the player chooses instead of the device silently winning.
        {{{"device-A", 6}}, {{"device-A", 5}, {"E", 2}}, RecordMergeResult::Conflict},
        {{{"device-A", 4}}, {{"device-A", 5}}, RecordMergeResult::UseServer},
        {{{"device-A", 3}}, {}, RecordMergeResult::UseLocal},
        {{}, {}, RecordMergeResult::UseLocal},
        // A fresh install's one change against a copy that never saw it.
        {{{"device-A", 1}}, {{"E", 40}}, RecordMergeResult::Conflict},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapOf(c.device).GetMergeResult(MapOf(c.cloud)), c.expected)
            << c.device.size() << " against " << c.cloud.size();
    }
    // Both counters end at 8, one above the highest on either side (7), although device-A stood at
    // 3 and E was unknown here.
    QUserVersionMap resolved = MapOf({{"device-A", 3}});
    resolved.ResolveConflict(MapOf({{"E", 7}}));
    EXPECT_EQ(resolved.GetVersion("device-A"), 8);
    EXPECT_EQ(resolved.GetVersion("E"), 8);
}

// Checks the decision against a plain comparison of every id over 2000 pairs of maps. The fixed
// seed makes a failing pair come back on the next run.
TEST_F(RecordMerge, PropertiesOverRandomMaps) {
    std::mt19937 random(5);
    const std::vector<std::string> ids = {"device-A", "B", "C", "D"};
    // Each id is present with a chance of two in three. With low at 0 a counter may also be
    // written out as 0, which has to decide the same as a missing one.
    auto randomMap = [&](int low) {
        Counters counters;
        for (const auto& id : ids)
            if (std::uniform_int_distribution<int>(0, 2)(random)) counters.push_back({id, std::uniform_int_distribution<int>(low, 9)(random)});
        return counters;
    };
    for (int round = 0; round < 2000; ++round) {
        QUserVersionMap a = MapOf(randomMap(0));
        QUserVersionMap b = MapOf(randomMap(0));
        // Equal maps must keep the local record, or a login with nothing new would replace it for
        // no gain.
        EXPECT_EQ(a.GetMergeResult(a), RecordMergeResult::UseLocal);
        RecordMergeResult result = a.GetMergeResult(b);
        EXPECT_NE(result, RecordMergeResult::None);
        bool aAhead = false, bAhead = false;
        for (const auto& id : ids) {
            aAhead |= a.GetVersion(id) > b.GetVersion(id);
            bAhead |= b.GetVersion(id) > a.GetVersion(id);
        }
        // Covers equal maps as well as a strictly newer local one, so together the three
        // conditions leave no pair of maps unchecked.
        if (!bAhead) EXPECT_EQ(result, RecordMergeResult::UseLocal);
        if (aAhead && bAhead) EXPECT_EQ(result, RecordMergeResult::Conflict);
        if (bAhead && !aAhead) EXPECT_EQ(result, RecordMergeResult::UseServer);
        // The merge works on a copy made through JSON, because a itself is still needed unchanged
        // for the comparisons below.
        QUserVersionMap merged = MapOf({});
        merged.FromJson(a.ToJson());
        merged.ResolveConflict(b);
        for (const auto& id : ids) {
            // An id at 0 on both sides has no change to outrank, so nothing is required of it.
            if (a.GetVersion(id) == 0 && b.GetVersion(id) == 0) continue;
            EXPECT_GT(merged.GetVersion(id), a.GetVersion(id));
            EXPECT_GT(merged.GetVersion(id), b.GetVersion(id));
        }
        // The point of raising the counters: once resolved, the record wins against either of its
        // sources and the same conflict is not asked again.
        EXPECT_EQ(merged.GetMergeResult(a), RecordMergeResult::UseLocal);
        EXPECT_EQ(merged.GetMergeResult(b), RecordMergeResult::UseLocal);
    }
}

TEST_F(RecordMerge, UseServerKeepsForeignKeysAndCountsOneChange) {
    StartLogic();
    Record().SetUserId("user-1");
    Send(GameEvents::GameStart::Create());
    QUserData cloud;
    cloud.SetUserId("user-1");
    cloud.SetCoins(4321);
    // A copy that the post-load step leaves as it is.
    QUserDataLogic::PostUserDataLoaded(cloud);
    base::Json document = cloud.ToJson();
    // The cloud's only counter belongs to E, so a counter for device-A seen later can come only
    // from taking the copy.
    document["_versionMap"] = base::Json{{"E", 9}};
    document["_fromANewerBuild"] = "kept";
    // An unknown key inside a nested object has to survive as well as one at the top level.
    document["_energy"]["_aNewerEnergyField"] = "kept too";
    auto* accounts = QAccountManager::Instance();
    ASSERT_TRUE(accounts->ParseServerFile(&document, "user-1"));
    // The device has nothing of its own the cloud copy lacks.
    Record().versionMap().FromJson(base::Json());
    MarkLog();
    accounts->DiffLocalRemoteData(SocialPlatformType::None, false);
    EXPECT_TRUE(Logged("LoginProcedure >> User Record: UseServer"));
    EXPECT_EQ(Record().GetCoins(), 4321);
    EXPECT_EQ(Record().versionMap().GetVersion("E"), 9);
    // Taking the copy counts as a single change of this device, however many fields it replaced.
    // Settling the copy beforehand keeps repairs by the post-load step out of this count.
    EXPECT_EQ(Record().versionMap().GetVersion("device-A"), 1);
    base::Json saved = Record().ToJson();
    EXPECT_EQ(saved["_fromANewerBuild"], "kept");
    EXPECT_EQ(saved["_energy"]["_aNewerEnergyField"], "kept too");
}

// A copy without a begin mark counts as complete whatever its end mark says; taking it must not
// leave a record whose own save the next start refuses as cut.
TEST_F(RecordMerge, AnAcceptedCopyWithStrangeMarksSavesAFileThatLoads) {
    StartLogic();
    // The end mark stands alone and holds an odd value, which must not be carried into the file
    // written below.
    base::Json document = base::Json{{"_coins", "77"}, {"_completeEnd", "2"}};
    auto* accounts = QAccountManager::Instance();
    ASSERT_TRUE(accounts->ParseServerFile(&document, "user-1"));
    // Writes the parsed server record itself, without a merge decision, then reads the file into a
    // fresh record as a new start would.
    ASSERT_TRUE(QUserDataLogic::WriteToLocal(*accounts->userDataServer()));
    QUserData again;
    MarkLog();
    QUserDataLogic::LoadFromLocal(again);
    EXPECT_FALSE(Logged("Load local userdata error: "));
    EXPECT_EQ(again.GetCoins(), 77);
}

TEST_F(RecordMerge, ACutOrUnconvertibleCloudCopyIsRefusedWithoutADecision) {
    StartLogic();
    auto* accounts = QAccountManager::Instance();
    int decisions = 0;
    // Counts the decisions announced to the rest of the game; a refused copy must not cause one.
    auto listener = QEventManager::Instance()->Listen<GameEvents::UserLoadRemote>([&](auto*) { ++decisions; });
    // A begin mark without an end mark means the text was cut, however well the rest of it parses.
    base::Json cut = base::Json{{"_completeBegin", "1"}, {"_coins", "5"}};
    MarkLog();
    EXPECT_FALSE(accounts->ParseServerFile(&cut, "user-1"));
    EXPECT_EQ(LoggedCount("LoginProcedure"), 0);
    // Both marks are present here, so the refusal comes from the coins that are no number and not
    // from the completeness check. Unlike the cut copy, this one is logged under LoginProcedure.
    base::Json bad = base::Json{{"_completeBegin", "1"}, {"_coins", "many"}, {"_completeEnd", "1"}};
    EXPECT_FALSE(accounts->ParseServerFile(&bad, "user-1"));
    EXPECT_TRUE(Logged("LoginProcedure >> Load remote data got error! will use local data: "));
    EXPECT_EQ(decisions, 0);
    EXPECT_EQ(accounts->lastTimeMergeResult, RecordMergeResult::None);
    // No copy yet: a blank cloud record with the user id, which the device's own record beats.
    Record().SetUserId("user-1");
    EXPECT_TRUE(accounts->ParseServerFile(nullptr, "user-1"));
    accounts->DiffLocalRemoteData(SocialPlatformType::None, false);
    EXPECT_EQ(accounts->lastTimeMergeResult, RecordMergeResult::UseLocal);
    // Another account's copy wins whatever the counters say.
    Record().SetUserId("user-2");
    // The cloud record is again blank and belongs to user-1, while the device now holds user-2.
    // The same blank copy that lost a moment ago wins because the ids differ.
    EXPECT_TRUE(accounts->ParseServerFile(nullptr, "user-1"));
    accounts->DiffLocalRemoteData(SocialPlatformType::None, false);
    EXPECT_EQ(accounts->lastTimeMergeResult, RecordMergeResult::UseServer);
}

TEST_F(RecordMerge, AConflictAsksThePlayerAndTheAnswerEndsAboveBoth) {
    StartLogic();
    Record().SetUserId("user-1");
    // Device-A is ahead by one here and E by two in the cloud, so neither side contains the other.
    Record().versionMap().FromJson(base::Json{{"device-A", 6}});
    QUserData cloud;
    cloud.SetUserId("user-1");
    cloud.SetCoins(50);
    base::Json document = cloud.ToJson();
    document["_versionMap"] = base::Json{{"device-A", 5}, {"E", 2}};
    auto* accounts = QAccountManager::Instance();
    ASSERT_TRUE(accounts->ParseServerFile(&document, "user-1"));
    // The answer is kept and called later by hand, so the test can look at the state while the
    // question is still open.
    std::function<void(RecordMergeResult)> answer;
    auto listener = QEventManager::Instance()->Listen<GameEvents::UserProfilesMergeConflict>(
        [&](GameEvents::UserProfilesMergeConflict* event) { answer = event->callback; });
    accounts->DiffLocalRemoteData(SocialPlatformType::None, false);
    EXPECT_EQ(accounts->lastTimeMergeResult, RecordMergeResult::Conflict);
    ASSERT_TRUE(answer);
    answer(RecordMergeResult::UseServer);
    // The server's coins are taken, but the counters do not simply follow the server: both must
    // rise above 6 and 2, the highest seen on either side.
    EXPECT_EQ(Record().GetCoins(), 50);
    EXPECT_GT(Record().versionMap().GetVersion("device-A"), 6);
    EXPECT_GT(Record().versionMap().GetVersion("E"), 2);
    // The resolved record matches neither stored copy, so it must stay marked as unsaved.
    EXPECT_TRUE(Logic().isUserDataDirty());
}

// Two devices with separate data folders share one backend store; the login's calls are made in
// their order by hand.
TEST_F(RecordMerge, TwoDevicesTakeEachOthersProgress) {
    const auto folderA = dataFolder_ / "A";
    const auto folderB = dataFolder_ / "B";
    // The process starts again on a device: a new record, then the start-up load of its file.
    auto startOn = [&](const std::string& device, const std::filesystem::path& folder) {
        // The folder and the id come first: the load reads from that folder, and later changes are
        // counted under that id.
        base::Preferences::SetDataFolder(folder);
        clientId = device;
        // The record object is shared by both devices, so it is overwritten with a blank one
        // before the file is read. Otherwise a device without a file would keep the other's
        // progress.
        record_->Load(QUserData().ToJson());
        QUserDataLogic::LoadFromLocal(Record());
    };
    // One whole login from the local load to LoginFinished. A failed ASSERT in here leaves only
    // this lambda, and the test body goes on.
    auto login = [&](bool force) {
        Send(GameEvents::LoadLocalUserData::Create());
        Send(GameEvents::GameStart::Create());
        // Only a fresh install has empty ids; a device that has logged in before keeps those from
        // its own file.
        if (Record().GetUserId().empty()) Record().SetUserId("user-1");
        if (Record().GetDeviceId().empty()) Record().SetDeviceId(clientId);
        backend_->SignIn("user-1");
        std::optional<std::string> bytes;
        bool answered = false;
        sdk::BackendService::Get().RequestUserData("user-1", [&](bool ok, std::optional<std::string> got) {
            answered = ok;
            bytes = std::move(got);
        });
        // The backend's answer arrives in a later frame, so the callback has not run before this.
        RunFrames(1);
        ASSERT_TRUE(answered);
        base::Json document;
        // Both an empty store and a text that does not parse end as no copy, which ParseServerFile
        // receives as null.
        bool present = bytes && playerdata::ParseDocument(QAccountManager::CloudText(*bytes).value(), document);
        auto* accounts = QAccountManager::Instance();
        ASSERT_TRUE(accounts->ParseServerFile(present ? &document : nullptr, "user-1"));
        accounts->DiffLocalRemoteData(SocialPlatformType::None, force);
        Send(GameEvents::LoginFinished::Create());
    };
    // Plays on and then lets 62 frames of one second pass, long enough for one upload to reach the
    // store, as the counts after each session check.
    auto play = [&](int coins, int level) {
        Record().ModifyCoins(coins);
        Record().SetFinishedLevel(level - 1);
        Record().SetLevel(level);
        RunFrames(62, 1.0);
    };

    StartLogic();
    startOn("device-A", folderA);
    login(false);
    play(100, 4);
    ASSERT_EQ(backend_->StoredUploads(), 1);
    const auto coinsA = Record().GetCoins();

    // Device B: a fresh install signed into A's account through the confirmed switch.
    startOn("device-B", folderB);
    // The forced login stands for the player's confirmation, so B takes A's copy without being
    // asked about a conflict.
    login(true);
    EXPECT_EQ(Record().GetCoins(), coinsA);
    EXPECT_EQ(Record().GetLevel(), 4);
    play(1000, 7);
    ASSERT_EQ(backend_->StoredUploads(), 2);

    // A restarts: its own file first, then the cloud copy with B's progress.
    startOn("device-A", folderA);
    // Before the login A knows only its own file, so B's 1000 coins must not show yet.
    EXPECT_EQ(Record().GetCoins(), coinsA);
    MarkLog();
    // The cloud copy contains A's counter and adds B's, so A is merely behind and no conflict
    // arises.
    login(false);
    EXPECT_TRUE(Logged("LoginProcedure >> User Record: UseServer"));
    EXPECT_EQ(Record().GetCoins(), coinsA + 1000);
    EXPECT_EQ(Record().GetLevel(), 7);
}

}  // namespace
}  // namespace persisttest
