// The mini garden: waterings of won levels, the flowers' rewards in turn, the fall-back to the
// default test group and what a loss leaves.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EventsFixture.h"
#include "game/core/events/catalogue/MiniGardenEvents.h"
#include "game/events/live/QEventHelper.h"
#include "game/events/mini_garden/QEventMiniGardenLogic.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QMiniGardenData.h"

namespace eventstest {
namespace {

using base::DateTime;
using Log = std::vector<std::string>;

// Begins each test inside a garden period that the scheduler has just opened, with the first
// flower dry. Wins arrive as events, while losses are applied to the garden record or through the
// level's recorded state.
class MiniGarden : public EventsFixture {
protected:
    // The order counts: the garden logic must be listening before the scheduler wakes and
    // announces the opening. Take then drops that announcement, so the logs below begin with the
    // test's own actions.
    MiniGarden() {
        LoadTable("event",
                  R"([{"id": 2, "name": "garden", "type": "MiniGarden", "need_level": 1, "min_interval": 0,
                               "period_type": "day", "isfornewer": 0, "open_param": 0, "duration": 1}])");
        // Group 1 has two flowers; group 5 has its own first flower only.
        LoadTable("mini_garden", R"([
          {"id": 1, "name": "daisy", "drop": 3101, "win_times": 3, "reward_id": 1, "ab_group": 1},
          {"id": 2, "name": "tulip", "drop": 3102, "win_times": 2, "reward_id": 2, "ab_group": 1},
          {"id": 3, "name": "daisy", "drop": 3102, "win_times": 1, "reward_id": 1, "ab_group": 5}])");
        Adds<QEventMiniGardenLogic>();
        At(DateTime::FromCivil(2024, 3, 5, 10, 0, 0));
        Scheduler();
        Take();
    }
    QMiniGardenData& Garden() { return Player().miniGardenData(); }
    // Waters the current flower once. The logic answers the event, grants the reward when the
    // flower is full and moves on to the next.
    void Win() { Send(GameEvents::MiniGardenGotWater::Create()); }
};

TEST_F(MiniGarden, ANewPeriodStartsAtTheFirstFlowerDry) {
    EXPECT_EQ(Garden().rewardId(), 1);
    EXPECT_EQ(Garden().constantWinTimes(), 0);
    // The scheduler has already opened the period, yet this query still says no because the start
    // pop-up has not been recorded.
    EXPECT_FALSE(QMiniGardenHelper::IsEventOpen(false));
    Garden().SetIsPopStart(true);
    EXPECT_TRUE(QMiniGardenHelper::IsEventOpen(true));
}

// Flower 1 needs three wins in a row and flower 2 needs two.
TEST_F(MiniGarden, WinsInARowGrowTheFlowersInTurnAndALossDriesTheCurrentOne) {
    Win();
    Win();
    EXPECT_FALSE(QMiniGardenHelper::IsWaterFull());
    // A loss takes the water but not the flower: the count returns to 0 and the reward id stays at
    // 1.
    Garden().LevelFailed();
    EXPECT_EQ(Garden().constantWinTimes(), 0);
    EXPECT_EQ(Garden().rewardId(), 1);
    Win();
    Win();
    // Two wins after the loss grant nothing, which shows that the two before it no longer count.
    EXPECT_EQ(Take(), Log{});
    Win();
    // The third win pays drop 3101 and reports the reward under the period's id, the date on which
    // it began.
    EXPECT_EQ(Take(), (Log{"add 1 x50", "bi reward MiniGarden 20240305"}));
    EXPECT_EQ(Garden().rewardId(), 2);
    EXPECT_EQ(Garden().constantWinTimes(), 0);
    Win();
    Win();
    EXPECT_EQ(Take(), (Log{"add 1 x50", "add 2 x3", "bi reward MiniGarden 20240305"}));
    EXPECT_EQ(Garden().rewardId(), 1) << "after the last flower the garden begins again";
}

// The lookup goes by flower and group, and falls back to group 1 one flower at a time.
TEST_F(MiniGarden, AGroupWithoutItsOwnFlowerUsesTheDefaultGroupsRow) {
    struct Case {
        int group, flower, rowId;  // rowId 0: none
    };
    // Group 5 finds its own row 3 for flower 1 but takes row 2 from group 1 for flower 2. Flowers
    // 3 and 0 are in neither group, so no row comes back.
    const Case cases[] = {{3, 1, 1}, {3, 2, 2}, {5, 1, 3}, {5, 2, 2}, {3, 3, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " flower " << c.flower);
        SetGroupAndLevel(c.group, 1);
        auto row = QMiniGardenHelper::GetMiniGardenEntry(c.flower);
        EXPECT_EQ(row ? row->Id() : 0, c.rowId);
    }
}

// Covers a record whose flower is not in the table, as a saved game may hold after the table has
// changed.
TEST_F(MiniGarden, AFlowerWithoutARowGrantsNothingButStillCountsTheWin) {
    QMiniGardenData fresh(&Player());
    EXPECT_EQ(fresh.rewardId(), 0);
    Garden().DebugReset();
    // Claiming moves to the next flower and pays nothing by itself: the log checked below also
    // covers these two calls and is empty.
    Garden().ClaimReward();
    Garden().ClaimReward();
    ASSERT_EQ(Garden().rewardId(), 1);
    // Saved numbers and flags are read from strings. Flower 9 has no row, so no number of wins can
    // fill it.
    Garden().FromJson(
        base::Json::parse(R"({"_constantWinTimes": "4", "_rewardId": "9", "_isPopStart": "True"})"));
    Win();
    EXPECT_EQ(Garden().constantWinTimes(), 5);
    EXPECT_EQ(Take(), Log{});
    // 5 - 7 would be -2, and the count is held at 0.
    Garden().DebugChange(-7);
    EXPECT_EQ(Garden().constantWinTimes(), 0);
}

// The loss is judged by what the level recorded at its start, not by the garden's present state,
// which is open at both losses.
TEST_F(MiniGarden, ALevelKeepsTheOpenGardenAtItsStartAndALossDriesIt) {
    QEraseMapExtraData closed(nullptr, 20, true);
    QEventHelper::RecordLevelStart(closed);
    EXPECT_EQ(closed.miniGardenRewardId(), 0) << "before the opening pop-up the garden is not open";
    Garden().SetIsPopStart(true);
    Win();
    Win();
    // Recorded after the pop-up flag and two wins, so this level carries flower 1 and two
    // waterings.
    QEraseMapExtraData open(nullptr, 20, true);
    QEventHelper::RecordLevelStart(open);
    EXPECT_EQ(open.miniGardenRewardId(), 1);
    EXPECT_EQ(open.miniGardenWaterCount(), 2);
    QEventHelper::RecordLevelLost(&closed);
    EXPECT_EQ(Garden().constantWinTimes(), 2) << "a level begun without the garden waters nothing";
    QEventHelper::RecordLevelLost(&open);
    EXPECT_EQ(Garden().constantWinTimes(), 0);
}

}  // namespace
}  // namespace eventstest
