/*
 * Checks the boosters, win streak, failures and master levels that QM3UserData keeps inside a
 * player record. The fixture listens to two signals: the record's DataChangedEvent, counted in
 * changed, and BoosterChangeEvent, whose ids and signed amounts are collected in raised. Tests
 * reset these just before the step they look at, because the preparation raises them too. Time is
 * read from the stableTime of the base fixture, so a test moves the clock by adding seconds to it.
 * The last test writes the data to JSON and reads it into a second record.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "RecordFixture.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"

namespace {

using base::Json;

// A player record whose changes and booster events are counted.
class M3UserData : public playerdatatest::RecordFixture {
protected:
    M3UserData() {
        changes = record.DataChangedEvent.Connect([this] { ++changed; });
        boosterEvents = m3().BoosterChangeEvent.Connect(
            [this](std::string id, int delta) { raised.emplace_back(std::move(id), delta); });
    }
    // Returns a reference into record, so what a test does through it also reaches the record's
    // own change signal.
    QM3UserData& m3() { return record.m3UserData(); }

    QUserData record;
    int changed = 0;
    std::vector<std::pair<std::string, int>> raised;
    // The connections are declared after the record and the counters and are therefore destroyed
    // before them, while everything their callbacks touch still exists.
    base::Connection changes;
    base::Connection boosterEvents;
};

TEST_F(M3UserData, CostBoosterSpendsTemporaryFirstAndSavesOnlyOwnedSpending) {
    // savedChange and event are separate because they can differ: spending temporary boosters
    // alone raises the event but does not mark the record as changed, since temporary counts are
    // not saved.
    struct Case {
        const char* name;
        int temp, owned, cost;
        bool result;
        int tempAfter, ownedAfter;
        bool savedChange, event;
    };
    // In the first row a cost of 3 takes both temporary boosters and one of the five owned,
    // leaving 0 and 4, and one event reports the whole -3. In the second row 1 + 1 does not cover
    // 3, so nothing is taken at all.
    const Case cases[] = {
        {"temporary and owned", 2, 5, 3, true, 0, 4, true, true},
        {"too few of both", 1, 1, 3, false, 1, 1, false, false},
        {"temporary alone", 3, 0, 2, true, 1, 0, false, true},
        {"nothing to spend", 1, 1, 0, true, 1, 1, false, false},
        {"temporary exactly", 2, 4, 2, true, 0, 4, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one record, so temporary and owned counts left by the row before have to
        // go first.
        m3().ClearBoosters();
        if (c.owned) m3().AddBoosterCount("in_arrow", c.owned);
        if (c.temp) m3().AddTempBooster("in_arrow", c.temp);
        // Adding the boosters above raises signals of its own, which must not count for the
        // spending.
        changed = 0;
        raised.clear();
        EXPECT_EQ(m3().CostBooster("in_arrow", c.cost), c.result);
        // The flag picks the count: true for the temporary one, false for the owned one.
        EXPECT_EQ(m3().GetBoosterCount("in_arrow", true), c.tempAfter);
        EXPECT_EQ(m3().GetBoosterCount("in_arrow", false), c.ownedAfter);
        EXPECT_EQ(changed > 0, c.savedChange);
        if (c.event)
            EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"in_arrow", -c.cost}}));
        else
            EXPECT_TRUE(raised.empty());
    }
    EXPECT_FALSE(m3().tempBooster().contains("in_arrow")) << "a temporary count spent to 0 is removed";
}

TEST_F(M3UserData, UnlimitedPeriodsGrowFromNowOrFromTheirEnd) {
    m3().IncreaseBoosterUnlimitedTimeStamp("in_cannon", 0);
    EXPECT_EQ(m3().BoosterUnlimitedTime("in_cannon"), "00:00");
    EXPECT_FALSE(m3().IsBoosterUnlimited("in_cannon"));

    m3().IncreaseBoosterUnlimitedTimeStamp("in_cannon", 9 * 3600 + 5 * 60 + 3);
    EXPECT_TRUE(m3().IsBoosterUnlimited("in_cannon"));
    EXPECT_EQ(m3().BoosterUnlimitedTime("in_cannon"), "09:05:03");
    // A running period is extended from its end.
    m3().IncreaseBoosterUnlimitedTimeStamp("in_cannon", 3600 * 16 - 5 * 60 - 3 + 60);
    // 9:05:03 plus 16 hours, less 5:03, plus one minute is 25:01:00, and the hours start again
    // after 24.
    EXPECT_EQ(m3().BoosterUnlimitedTime("in_cannon"), "01:01:00") << "25 h 1 min shows without the day";
    // Moves the clock exactly to the end of the period, the edge between running and over.
    stableTime += 25 * 3600 + 60;
    EXPECT_EQ(m3().BoosterUnlimitedTime("in_cannon"), "00:00");
    EXPECT_FALSE(m3().IsBoosterUnlimited("in_cannon")) << "the end itself is no longer unlimited";
    // An expired period starts again from now.
    m3().IncreaseBoosterUnlimitedTimeStamp("in_cannon", 10 * 3600);
    EXPECT_EQ(m3().BoosterUnlimitedTime("in_cannon"), "10:00:00");
    m3().IncreaseBoosterUnlimitedTimeStamp("pre_bomb_erase", 59);
    // Below one hour the text has only minutes and seconds; 245 seconds further down are 4 minutes
    // and 5 seconds.
    EXPECT_EQ(m3().BoosterUnlimitedTime("pre_bomb_erase"), "00:59");
    m3().IncreaseBoosterUnlimitedTimeStamp("pre_line_erase", 245);
    EXPECT_EQ(m3().BoosterUnlimitedTime("pre_line_erase"), "04:05");
    EXPECT_TRUE(raised.empty()) << "periods raise no booster event";
}

TEST_F(M3UserData, StreakIsParkedDuringAPlayAndComesBackOnAWin) {
    for (int i = 0; i < 2; ++i) m3().IncreaseWinCount();
    // Moves the streak of 2 aside and leaves 0, so a play that is never finished counts as a
    // broken streak.
    m3().TempClearComboWin();
    EXPECT_EQ(m3().GetWinCount(), 0);
    EXPECT_EQ(m3().tempConstantWinCount(), 2);
    // The win adds the parked 2 and itself to the 0, which gives 3, and empties the parked count
    // so that it is not added again.
    m3().IncreaseWinCount();
    EXPECT_EQ(m3().GetWinCount(), 3);
    EXPECT_EQ(m3().tempConstantWinCount(), 0);
    m3().IncreaseWinCount();
    m3().IncreaseWinCount();
    EXPECT_EQ(m3().GetWinCount(), 5) << "without a parked streak the streak simply grows";
    m3().TempClearComboWin();
    // Unlike TempClearComboWin this drops the parked streak too, so a later win cannot bring it
    // back.
    m3().ClearComboWin();
    EXPECT_EQ(m3().GetWinCount(), 0);
    EXPECT_EQ(m3().tempConstantWinCount(), 0);
}

TEST_F(M3UserData, FailuresCountPerModeAndTheCurrentLevelRemembersItsLoss) {
    EXPECT_EQ(m3().GetFailedCount(QGameMode::MASTER), 0);
    m3().RecordFailed(QGameMode::MASTER);
    m3().RecordFailed(QGameMode::MASTER);
    EXPECT_EQ(m3().GetFailedCount(QGameMode::MASTER), 2);
    EXPECT_EQ(m3().GetFailedCount(QGameMode::NORMAL), 0);
    changed = 0;
    m3().ClearFailed(QGameMode::MASTER);
    EXPECT_EQ(m3().GetFailedCount(QGameMode::MASTER), 0);
    EXPECT_EQ(changed, 0) << "clearing the counter marks nothing";
    // The mode's entry is removed and not kept with a 0; GetFailedCount gives 0 for a missing mode
    // anyway.
    EXPECT_FALSE(m3().ToJson()["_failedRecordDictionary"].contains("MASTER"));

    // Makes 7 the level the player stands at, with 6 as the last one finished; only a loss there
    // is remembered in failLevel.
    record.SetLevel(7);
    record.SetFinishedLevel(6);
    m3().LevelFinish(7, false);
    EXPECT_EQ(m3().failLevel(), 7);
    // The date is one number made of year, month and day: 20240302 is 2 March 2024.
    EXPECT_EQ(m3().levelFailedDateInt(), 20240302);
    m3().LevelFinish(7, true);
    EXPECT_EQ(m3().failLevel(), 0);
    // A replayed old level changes only the date of the last failure.
    m3().SetLevelFailedDateInt(1);
    // Level 3 lies behind the player. The date was set to 1 just before, so finding 20240302 again
    // proves that this loss wrote it.
    m3().LevelFinish(3, false);
    EXPECT_EQ(m3().failLevel(), 0);
    EXPECT_EQ(m3().levelFailedDateInt(), 20240302);
}

TEST_F(M3UserData, PassedMasterLevelsAreCountedAndListedOnce) {
    m3().SetMasterFailedLevel(120);
    m3().PassMasterLevel(120);
    m3().PassMasterLevel(120);
    // The counter takes both passes, while the list holds 120 once. Passing also sets the failed
    // master level back to 0.
    EXPECT_EQ(m3().masterLevelPassed(), 2);
    EXPECT_EQ(m3().masterLevels(), std::vector<int>{120});
    EXPECT_EQ(m3().masterFailedLevel(), 0);
}

TEST_F(M3UserData, SavedKeysRoundTripInTheirOrder) {
    m3().AddBoosterCount("pre_bomb_erase", 2);
    m3().IncreaseBoosterUnlimitedTimeStamp("in_cannon", 60);
    m3().UnlockBooster("in_cannon");
    // The level has to be 9 before the loss below, or failLevel would stay 0 and the copy could
    // not show that it is read back.
    record.SetLevel(9);
    m3().LevelFinish(9, false);
    m3().IncreaseWinCount();
    m3().PassMasterLevel(44);
    m3().SetMasterFailedLevel(45);
    m3().SetLeft0MoveNum(3);
    // The hint is on by default, so only false can prove that the stored value is read.
    m3().SetIsHintEnable(false);
    m3().RecordFailed(QGameMode::NORMAL);
    m3().SetLastFailedLevel(8);
    m3().SetOptimizeExperienceTotalLevels(4);
    m3().SetOptimizeExperienceLevel(9);
    m3().AddTempBooster("in_arrow", 5);  // not saved
    m3().TempClearComboWin();            // the parked streak is not saved

    const Json saved = m3().ToJson();
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    // The names are not in alphabetical order, so this holds only while Json keeps its keys in the
    // order they were added.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "_booster", "_unlimitedBoosterTimeStamp", "_boosterUnlock", "_failLevel",
                        "_constantWinCount", "_winTimes", "_isCandyGiftPopped", "_masterLevels",
                        "_masterLevelPassed", "_masterFailedLevel", "_left0MoveNum", "_isHintEnable",
                        "_failedRecordDictionary", "_lastFailedLevel", "_levelFailedDateInt",
                        "_optimizeExperienceTotalLevels", "_optimizeExperienceLevel"}));

    QUserData loaded;
    loaded.m3UserData().FromJson(saved);
    QM3UserData& copy = loaded.m3UserData();
    // Comparing the whole text covers every saved key and its place, also those without a check of
    // their own below.
    EXPECT_EQ(copy.ToJson().dump(), saved.dump());
    EXPECT_EQ(copy.GetBoosterCount("pre_bomb_erase", false), 2);
    EXPECT_EQ(copy.GetBoosterCount("in_arrow", true), 0);
    EXPECT_TRUE(copy.IsBoosterUnlocked("in_cannon"));
    EXPECT_TRUE(copy.IsBoosterUnlimited("in_cannon"));
    EXPECT_EQ(copy.failLevel(), 9);
    // The single win was parked before saving, so the file holds a streak of 0 and the parked 1 is
    // lost.
    EXPECT_EQ(copy.GetWinCount(), 0);
    EXPECT_EQ(copy.masterLevels(), std::vector<int>{44});
    EXPECT_EQ(copy.masterFailedLevel(), 45);
    EXPECT_FALSE(copy.isHintEnable());
    EXPECT_EQ(copy.GetFailedCount(QGameMode::NORMAL), 1);
    EXPECT_EQ(copy.optimizeExperienceLevel(), 9);

    // Keys missing from a file keep the defaults: the hint stays on.
    QUserData fresh;
    // The number is given as text here, and reading has to turn "3" into 3.
    fresh.m3UserData().FromJson(Json::parse(R"({"_failLevel":"3"})"));
    EXPECT_TRUE(fresh.m3UserData().isHintEnable());
    EXPECT_EQ(fresh.m3UserData().failLevel(), 3);
}

}  // namespace
