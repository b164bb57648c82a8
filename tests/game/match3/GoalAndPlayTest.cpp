/*
 * Checks how a level's goals are counted and how its moves, seconds, pages and bonus steps are
 * used up. Most tests build a page record, load it into a goal or a runtime object together with a
 * small board, then drive that object and read its state back. A page has to be loaded before its
 * counters mean anything, and the later checks in a test build on the state left by the earlier
 * ones.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseGoal.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"

namespace {

using T = QLvTarget;

// Shared ground for both suites: the search tables are loaded first, then a fresh two by two board
// is made for each test.
class Match3ModelGoal : public ::testing::Test {
protected:
    void SetUp() override {
        match3test::LoadSearchTables();
        map = match3test::MakeBoard({"AB", "BA"});
    }

    // Builds a one-page record whose defaults are a move page with a limit of 25; the numbers in
    // the tests below rest on that limit.
    static QEraseMapData Page(std::vector<QEraseMapData::Target> targets, QMapMode mode = QMapMode::MOVE,
                              int limit = 25) {
        QEraseMapData page = match3test::RecordOf({"AB", "BA"});
        page.targets = std::move(targets);
        page.mode = mode;
        page.limit = limit;
        return page;
    }
    std::unique_ptr<QEraseMap> map;
};

TEST_F(Match3ModelGoal, TargetsMergeAndFinish) {
    QEraseGoal goal;
    goal.Load(Page({{"NORMAL_A", 20, false}, {"COLLECTION", 3, false}, {"NORMAL_A", 10, false}}), *map);
    ASSERT_EQ(goal.targets().size(), 2u);
    EXPECT_EQ(goal.targets()[0].target, T::NORMAL_A);
    // The two NORMAL_A entries are added together, 20 + 10 = 30, in the place of the first one, so
    // COLLECTION stays at index 1.
    EXPECT_EQ(goal.targets()[0].totalNeed, 30);
    EXPECT_TRUE(goal.targets()[1].isAreaFinished()) << "collections never hold up a sub-area";
    EXPECT_FALSE(goal.IsTargetFinished());
    for (int i = 0; i < 30; ++i) goal.CollectElement(QElementName::NORMAL_A, *map);
    goal.CollectTarget(T::COLLECTION);
    EXPECT_TRUE(goal.IsTargetFinished(T::NORMAL_A));
    // One collection of three is in, so the whole goal stays open although NORMAL_A is complete.
    EXPECT_FALSE(goal.IsTargetFinished());
    EXPECT_TRUE(goal.IsTargetFinished(T::BREAD)) << "a kind the page lacks";

    QEraseGoal coins;
    coins.Load(Page({{"COIN", 0, false}}), *map);
    EXPECT_TRUE(coins.IsCoinGoal());
    // A coin target asks for 0, yet it must not count as reached, or the level would be won at
    // once.
    EXPECT_FALSE(coins.IsTargetFinished());
    EXPECT_FALSE(coins.IsTargetAreaFinished());

    // A jam page marks the goal for good, even when a later page has no jam.
    QEraseGoal jam;
    jam.Load(Page({{"JAM", 5, false}}), *map);
    jam.Load(Page({{"NORMAL_A", 5, false}}), *map);
    EXPECT_TRUE(jam.IsJamGoal());
    EXPECT_FALSE(jam.IsCoinGoal());
}

TEST_F(Match3ModelGoal, WeightedProgressAndUnitsLeft) {
    // The initialisers give the kind, the amount done, the sub-area's need and the total need.
    // leftCount is the weighted rest from GetTargetProgress, targetLeft the rest from
    // GetTargetLeftCount. For jam, 40 - 15 = 25 are missing; half of that, cut to 12, is left, so
    // 28 of 40 counts as done. The bread rows fit a factor of 1.3 cut to a whole number: 7 gives
    // 9.1, so 9, and 20 - 9 = 11 are left.
    struct Case {
        const char* what;
        std::vector<QLevelTargetData> targets;
        float progress;
        int leftCount;
        int targetLeft;
    };
    const std::vector<Case> cases{
        {"jam counts half of what is missing", {{T::JAM, 15, 0, 40}}, 28.0f / 40.0f, 12, 25},
        {"grass a quarter", {{T::SPECIAL_GRASS, 15, 0, 40}}, 34.0f / 40.0f, 6, 25},
        {"bread 7 counts 9", {{T::BREAD, 7, 0, 20}}, 9.0f / 20.0f, 11, 13},
        {"bread 10 counts 13 in single precision", {{T::BREAD, 10, 0, 20}}, 13.0f / 20.0f, 7, 10},
        {"button counts more in both", {{T::BUTTON, 10, 0, 20}}, 13.0f / 20.0f, 7, 7},
        {"ice done is capped at the need", {{T::ICE, 10, 0, 10}}, 1.0f, 0, 0},
        {"the units left may go below zero", {{T::NORMAL_A, 12, 0, 10}}, 1.0f, 0, -2},
        {"nothing asked is done", {}, 1.0f, 0, 0},
    };
    for (const auto& c : cases) {
        QEraseGoal goal;
        goal.targets() = c.targets;
        // Starts at -1, a value no case expects, so a call that leaves the output unwritten is
        // caught.
        int left = -1;
        EXPECT_FLOAT_EQ(goal.GetTargetProgress(left), c.progress) << c.what;
        EXPECT_EQ(left, c.leftCount) << c.what;
        EXPECT_EQ(goal.GetTargetLeftCount(), c.targetLeft) << c.what;
    }
}

TEST_F(Match3ModelGoal, SubAreasAndResynchronisedFoam) {
    QEraseMapData page = Page({{"NORMAL_A", 5, false}, {"FOAM", 3, false}});
    // Two sub-areas plus the final one make three areas: Load enters the first, NextArea succeeds
    // twice, and the third call has nowhere to go.
    page.subAreas = {{{0, 0}}, {{0, 0}}};
    auto big = match3test::MakeBoard({"AB", "BA"}, {"ff", ".."});
    QEraseGoal goal;
    goal.Load(page, *big);
    EXPECT_EQ(goal.targets()[0].areaNeed, 5) << "colours are not split over the sub-areas";
    EXPECT_TRUE(goal.NextArea(*big));
    EXPECT_TRUE(goal.NextArea(*big));
    EXPECT_EQ(goal.targets()[1].areaNeed, 3) << "the last area asks for the file's count";
    EXPECT_FALSE(goal.NextArea(*big));

    // Two foams still stand of three: one done.
    goal.GenerateElement(QElementName::FOAM, *big);
    EXPECT_EQ(goal.targets()[1].current, 1);
    goal.DebugFinishGoal();
    goal.GenerateElement(QElementName::FOAM, *big);
    EXPECT_EQ(goal.targets()[1].current, 3) << "no resynchronising after the debug finish";
    // Collecting still counts after the debug finish and is not capped at the need, so 3 becomes
    // 4.
    goal.CollectElement(QElementName::FOAM, *big);
    EXPECT_EQ(goal.targets()[1].current, 4);
}

// Adds nothing to the fixture; the separate class gives the play tests a suite name of their own.
class Match3ModelPlay : public Match3ModelGoal {};

TEST_F(Match3ModelPlay, MovesOfAMovePage) {
    QEraseRuntimeData play(1, {Page({{"NORMAL_A", 5, false}})}, std::nullopt, nullptr, QGameMode::NORMAL,
                           false);
    int events = 0;
    auto connection = play.MoveChangeEvent.Connect([&] { ++events; });
    play.LoadPage(0, *map);
    EXPECT_EQ(play.moveLeft, 25);
    // The limit fills both counters, whichever of them the page's mode uses.
    EXPECT_FLOAT_EQ(play.timeLeft, 25.0f);
    EXPECT_EQ(events, 1);
    QEmptyPredefinedAnim catalogue;
    QEraseFlow flow(nullptr, catalogue, nullptr, nullptr);
    flow.isTriggerEasyMode = true;
    flow.generateSpecialThisMoveUnderEasyMode = 2;
    for (int i = 0; i < 25; ++i) play.DoMove(&flow);
    EXPECT_EQ(play.moveLeft, 0);
    EXPECT_TRUE(play.IsLimitReached());
    // With nothing left, a move is still counted as used and still raises the event, but moveLeft
    // stays at 0. No flow is passed, so the easy mode count stays at 25.
    play.DoMove(nullptr);
    EXPECT_EQ(play.moveLeft, 0);
    EXPECT_EQ(play.moveUsed, 26);
    EXPECT_EQ(play.EasyModeMoveUsed, 25);
    EXPECT_EQ(flow.generateSpecialThisMoveUnderEasyMode, 0);
    // One event from loading the page, 25 from the moves and one from the extra move: 27.
    EXPECT_EQ(events, 27);

    play.AddMove(2, false);
    EXPECT_EQ(events, 27);
    // Two moves left of 25 give 2 / 25 = 0.08.
    EXPECT_FLOAT_EQ(play.GetMoveOrTimeProcess(), 0.08f);
    play.DoMove(nullptr);
    // The last single move reports 0.1 instead of 1 / 25 = 0.04, so the value does not fall
    // steadily with the moves.
    EXPECT_FLOAT_EQ(play.GetMoveOrTimeProcess(), 0.1f);
    // A move page allows this once; the time page further down allows it three times.
    EXPECT_TRUE(play.canWatchRv());
    play.increaseWatchedRvTimes();
    EXPECT_FALSE(play.canWatchRv());
    EXPECT_TRUE(play.OnOperate());
    EXPECT_FALSE(play.OnOperate());
    play.DecreaseTime(1.0f);
    EXPECT_EQ(events, 28) << "a move page ignores time, not even an event";
}

// The threshold is inclusive: 3 of 10 moves and 18 of 60 seconds are exactly thirty percent and
// already count as nearly out.
TEST_F(Match3ModelPlay, NearlyOutOfMovesOrTimeAtThirtyPercent) {
    QEraseRuntimeData moves(1, {Page({}, QMapMode::MOVE, 10)}, std::nullopt, nullptr, QGameMode::NORMAL, false);
    moves.LoadPage(0, *map);
    moves.moveLeft = 4;
    EXPECT_FALSE(QEraseDefine::IsNearlyOutMove(moves));
    moves.moveLeft = 3;
    EXPECT_TRUE(QEraseDefine::IsNearlyOutMove(moves));

    QEraseRuntimeData time(1, {Page({}, QMapMode::TIME, 60)}, std::nullopt, nullptr, QGameMode::NORMAL, false);
    time.LoadPage(0, *map);
    time.moveLeft = 1;  // a time page looks at the seconds only
    time.timeLeft = 18.5f;
    EXPECT_FALSE(QEraseDefine::IsNearlyOutMove(time));
    time.timeLeft = 18.0f;
    EXPECT_TRUE(QEraseDefine::IsNearlyOutMove(time));
}

TEST_F(Match3ModelPlay, MoveDeltaOnlyOnTheMainPageOfANonCoinLevel) {
    auto page = Page({{"NORMAL_A", 5, false}});
    auto extra = std::make_shared<QEraseMapExtraData>(std::make_shared<QEraseMapData>(page), 1, false);
    extra->AdjustMove(-30);
    QEraseRuntimeData play(1, {page, page}, std::nullopt, extra, QGameMode::NORMAL, false);
    play.LoadPage(0, *map);
    // The first of two pages ignores the delta of -30; the main page is the last one.
    EXPECT_EQ(play.moveLeft, 25);
    EXPECT_TRUE(play.NextPage(*map));
    // 25 - 30 would be -5, so the result is held at 1 to leave the player a move.
    EXPECT_EQ(play.moveLeft, 1);
    EXPECT_FALSE(play.NextPage(*map));

    QEraseRuntimeData coins(1, {Page({{"COIN", 0, false}})}, std::nullopt, extra, QGameMode::NORMAL, false);
    coins.LoadPage(0, *map);
    EXPECT_EQ(coins.moveLeft, 25);
}

TEST_F(Match3ModelPlay, TimePagesAndBonusSteps) {
    QEraseRuntimeData play(1, {Page({}, QMapMode::TIME, 60)}, std::nullopt, nullptr, QGameMode::NORMAL,
                           false);
    play.LoadPage(0, *map);
    struct Case {
        float timeLeft;
        int steps;
    };
    // One step stands for three seconds, and halves round to the even number: 7.5 / 3 = 2.5 gives
    // 2, but 10.5 / 3 = 3.5 gives 4. Plain truncation or rounding halves up would break one of
    // these two cases.
    for (const Case c : {Case{7.5f, 2}, Case{10.5f, 4}, Case{9.0f, 3}, Case{1.4f, 0}}) {
        play.timeLeft = c.timeLeft;
        EXPECT_EQ(play.GetBonusStep(), c.steps) << c.timeLeft << " seconds";
    }
    play.timeLeft = 2.0f;
    play.DecreaseTime(2.5f);
    // 2.0 - 2.5 is not kept as -0.5 but held just below zero, which still counts as the limit
    // reached.
    EXPECT_FLOAT_EQ(play.timeLeft, -0.000001f);
    EXPECT_TRUE(play.IsLimitReached());
    play.timeLeft = 10.5f;
    play.RecordLevelSuccess();
    // The recorded time is a whole number of seconds, 10.5 cut to 10.
    EXPECT_EQ(play.successTimeLeft, 10);
    play.DoBonusOnce();
    // One bonus step on a time page costs three seconds, 10.5 - 3 = 7.5.
    EXPECT_FLOAT_EQ(play.timeLeft, 7.5f);
    EXPECT_TRUE(play.canWatchRv());
    play.increaseWatchedRvTimes();
    play.increaseWatchedRvTimes();
    EXPECT_TRUE(play.canWatchRv());
    play.increaseWatchedRvTimes();
    EXPECT_FALSE(play.canWatchRv());

    // Unlimited moves give no bonus steps, yet a bonus step still takes a move.
    auto page = Page({});
    auto extra = std::make_shared<QEraseMapExtraData>(std::make_shared<QEraseMapData>(page), 1, false);
    extra->SetIsUnlimitedMove(true);
    QEraseRuntimeData unlimited(1, {page}, std::nullopt, extra, QGameMode::NORMAL, false);
    unlimited.LoadPage(0, *map);
    EXPECT_EQ(unlimited.GetBonusStep(), 0);
    unlimited.DoBonusOnce();
    EXPECT_EQ(unlimited.moveLeft, 24);
    // An ordinary move costs nothing under unlimited moves, so the count stays where the bonus
    // step left it.
    unlimited.DoMove(nullptr);
    EXPECT_EQ(unlimited.moveLeft, 24);
}

TEST_F(Match3ModelPlay, CountersAcrossPagesAndIntroCells) {
    auto page = Page({});
    page.introCellKey = "giftbox";
    page.introCells = {{1, 1}};
    auto extra = std::make_shared<QEraseMapExtraData>(std::make_shared<QEraseMapData>(page), 1, false);
    extra->SetIsDaviShopOpen(true);
    QEraseRuntimeData play(1, {page, page}, std::vector<BoosterItem>{{"pre_bomb_erase", false}}, extra,
                           QGameMode::NORMAL, false);
    EXPECT_TRUE(play.usedBooster);
    EXPECT_EQ(play.usedItems, std::vector<std::string>{"pre_bomb_erase"});
    play.LoadPage(0, *map);
    EXPECT_TRUE(play.IncreaseForEvent(QElementName::NORMAL_D, true));
    EXPECT_FALSE(play.IncreaseForEvent(QElementName::SQUARE_ERASE, false)) << "no tournament runs";
    EXPECT_FALSE(play.IncreaseForEvent(QElementName::NORMAL_D, false));
    play.EraseStatisticsData.tournamentScore = 4;

    // Asking with another key returns nothing and must not use up the page's cells, which the next
    // call still receives.
    EXPECT_FALSE(play.GetAndFinishIntroCell("bubble_machine"));
    EXPECT_EQ(play.GetAndFinishIntroCell("giftbox"), std::vector<QCoordinate>{QCoordinate(1, 1)});
    EXPECT_FALSE(play.GetAndFinishIntroCell("giftbox"));

    ASSERT_TRUE(play.NextPage(*map));
    // The candy count runs on across pages, while the tournament score starts again at zero on
    // each new page.
    EXPECT_EQ(play.EraseStatisticsData.candyCount, 1);
    EXPECT_EQ(play.EraseStatisticsData.tournamentScore, 0);
    EXPECT_TRUE(play.GetAndFinishIntroCell("giftbox")) << "each page hands out its own";
}

}  // namespace
