/*
 * Checks the A/B rules by crossing groups, levels and streaks against two tables, then pins the
 * edges of the candy gift and of the eased difficulty in tests of their own. One table holds what
 * depends on the level, the other what depends on the group, and the main test joins them where a
 * rule needs both. The rules are static calls that take no player, so each case first writes its
 * group, level and record into the fixture's player.
 */
#include "GameToolsFixture.h"

#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/QUserData.h"

#include <gtest/gtest.h>

namespace gametoolstest {
namespace {

using GameTools_AbRules = GameToolsFixture;

// What each level gives under the candy-gift windows of the long-window groups (3 and 4) and of
// the short-window groups (above 4), and the eased-difficulty budget. The fixture unlocks the
// gift at level 15.
struct LevelCase {
    int level;
    bool openLong;  // the long windows, without a streak
    // Between windows this is the next opening: level 150 gives 200 and level 650 gives 800. From
    // 950 on it is 0, even at 1150, where the gift is open, so 0 does not mean shut.
    int openLevelLong;
    // A window's last level still counts as open while the closing level already names the next
    // window's end: level 100 is open and gives 300, level 300 is open and gives 600.
    int closeLevelLong;
    bool openShort;  // the short window, without a streak
    int openLevelShort;
    int optimizeLevels;
};

constexpr LevelCase kLevels[] = {
    {99, true, 15, 100, true, 15, 20},    {100, true, 15, 300, true, 15, 15},
    {150, false, 200, 300, true, 15, 15}, {200, true, 200, 300, true, 15, 15},
    {250, true, 200, 300, false, 0, 15},  {300, true, 200, 600, false, 0, 10},
    {599, true, 500, 600, false, 0, 7},   {600, true, 500, 900, false, 0, 7},
    {650, false, 800, 900, false, 0, 7},  {950, false, 0, 900, false, 0, 7},
    {1150, true, 0, 900, false, 0, 7},    {1250, false, 0, 900, false, 0, 7},
};

struct GroupCase {
    int group;
    bool videoAdd3Move, lessGem, lessGem2, openOptimize;
};

constexpr GroupCase kGroups[] = {
    {3, false, false, false, false}, {4, false, false, false, false}, {9, true, true, true, false},
    {11, true, false, true, true},   {12, true, false, true, false},
};

TEST_F(GameTools_AbRules, EveryGroupLevelAndStreak) {
    for (const GroupCase& g : kGroups) {
        for (const LevelCase& l : kLevels) {
            for (int streak : {0, 1}) {
                SetGroupAndLevel(g.group, l.level);
                QM3UserData& m3 = Player().m3UserData();
                // One player serves all the cases, so without this the win added for one case
                // would carry over into the next one's "no streak".
                m3.ClearComboWin();
                if (streak > 0) m3.IncreaseWinCount();
                SCOPED_TRACE(testing::Message()
                             << "group " << g.group << ", level " << l.level << ", streak " << streak);

                EXPECT_EQ(QGameTools::IsVideoAdd3Move(), g.videoAdd3Move);
                EXPECT_EQ(QGameTools::IsLessGem(), g.lessGem);
                EXPECT_EQ(QGameTools::IsLessGem2(), g.lessGem2);
                EXPECT_EQ(QGameTools::IsOpenOptimizeExperience(), g.openOptimize);
                EXPECT_EQ(QGameTools::GetOptimizeExperienceTotalLevels(), l.optimizeLevels);

                const bool shortWindow = g.group > 4;
                // Group 4 gets an unlock level beyond all the levels tested, which keeps its gift
                // shut even on a streak. Its opening and closing levels still follow the long
                // windows.
                EXPECT_EQ(QGameTools::GetCandyGiftUnlockLevel(), g.group == 4 ? 999999 : 15);
                const bool windowOpen = shortWindow ? l.openShort : l.openLong;
                // A streak opens the gift between windows too: group 3 at level 150 is shut
                // without one and open with one. The opening and closing levels stay the same
                // either way.
                const bool expectedOpen = g.group != 4 && (streak > 0 || windowOpen);
                EXPECT_EQ(QGameTools::IsCandyGiftOpen(), expectedOpen);
                EXPECT_EQ(QGameTools::GetCandyGiftOpenLevel(),
                          shortWindow ? l.openLevelShort : l.openLevelLong);
                // The short window ends at 200 for good, and this is still the answer at levels
                // far past it.
                EXPECT_EQ(QGameTools::GetCandyGiftCloseLevel(), shortWindow ? 200 : l.closeLevelLong);
                EXPECT_TRUE(QGameTools::IsEasyModeOpen());
            }
        }
    }
}

TEST_F(GameTools_AbRules, CandyGiftStaysShutBelowItsUnlockLevelEvenOnAStreak) {
    SetGroupAndLevel(3, 14);
    Player().m3UserData().IncreaseWinCount();
    EXPECT_FALSE(QGameTools::IsCandyGiftOpen());
    Player().SetLevel(15);
    EXPECT_TRUE(QGameTools::IsCandyGiftOpen());
}

TEST_F(GameTools_AbRules, EasedDifficultyNeedsGroup11AFailureTodayAndBudgetLeft) {
    const int today = QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetLocalNowTimeDate());
    QM3UserData& m3 = Player().m3UserData();
    SetGroupAndLevel(11, 150);  // a budget of 15 levels
    m3.SetLevelFailedDateInt(today);
    // The budget is inclusive: a count of 15 still passes at level 150, and 16 is the first that
    // does not.
    m3.SetOptimizeExperienceTotalLevels(15);
    EXPECT_TRUE(QGameTools::IsOptimizeExperience());
    m3.SetOptimizeExperienceTotalLevels(16);
    EXPECT_FALSE(QGameTools::IsOptimizeExperience());
    // Back within the budget, so that the failure date alone can turn the next answer to false.
    m3.SetOptimizeExperienceTotalLevels(0);
    // The value only has to differ from today's number; it need not be yesterday's date.
    m3.SetLevelFailedDateInt(today - 1);
    EXPECT_FALSE(QGameTools::IsOptimizeExperience());
    m3.SetLevelFailedDateInt(today);
    Player().SetAbTestGroup(12);
    EXPECT_FALSE(QGameTools::IsOptimizeExperience());
}

}  // namespace
}  // namespace gametoolstest
