/*
 * Checks the steps QStableUtil takes around a resting board (bonus turns, the shuffle, the
 * bookkeeping after a move, energy, collecting pieces) and the flow's limit on cascades. A test
 * builds a Play from rows of letters, starts it, alters the map or runtime by hand and calls the
 * step directly. A step answers with a bool and leaves its work in the response, the runtime or
 * the timeline, so the checks look at both. What goes onto the timeline shows only after further
 * Tick calls.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QStableUtil.h"

namespace {

using match3test::Play;

// No swap makes a match, but a shuffle can make one.
const std::vector<std::string> kNoMove{
    "AAFEFCD", "FBBEDAE", "EFBFCCF", "CCEFABB", "CAAEDBD", "FEFDFCF", "ABECFCD",
};
// A move at (2, 1) and (2, 2) that clears three A in row 1.
const std::vector<std::string> kPlain{"ABCDE", "BCAEB", "AABEC", "CDEAB"};

class Match3RulesStable : public ::testing::Test {
protected:
    // The table manager is one shared instance and a test may load its own rows into it, so the
    // tables are loaded again before each test.
    void SetUp() override { match3test::LoadSwapTables(); }

    // Attaches the extra map data that StablizeBonus needs before it will work; it is built from
    // the play's own map data, so the play must exist first.
    static void GiveReward(Play& play) {
        play.runtime->extraMapData = std::make_shared<QEraseMapExtraData>(
            std::make_shared<QEraseMapData>(play.runtime->mapData()), 1, true);
    }
};

TEST_F(Match3RulesStable, FiveBonusTurnsComeAtZeroFourSevenTenThirteen) {
    Play play(kPlain, 5);
    GiveReward(play);
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return play.flow->isWaitingForInput(); }));
    ASSERT_TRUE(QStableUtil::StablizeBonus(*play.flow));
    const std::uint32_t inserted = play.flow->timeline().CurrentTick();
    std::vector<std::uint32_t> turns;
    int left = play.runtime->moveLeft;
    // Forty ticks reach well past the last turn, so a surplus turn would show up in the count too.
    for (int i = 0; i < 40; ++i) {
        const std::uint32_t tick = play.Tick();
        // Adds one entry for each move that has gone since the last look, so two moves spent in
        // one tick would give the same tick twice.
        for (; left > play.runtime->moveLeft; --left) turns.push_back(tick);
    }
    ASSERT_EQ(turns.size(), 5u);
    // The delays are 0, 4, 7, 10 and 13; inserted between ticks, the first goes off in the next
    // tick, which a delay of 1 would do as well.
    std::vector<std::uint32_t> delays;
    // Counted from the tick of insertion: with insertion at tick 50, turns in ticks 51 and 54 give
    // 1 and 4.
    for (std::uint32_t t : turns) delays.push_back(t - inserted);
    EXPECT_EQ(delays, (std::vector<std::uint32_t>{1, 4, 7, 10, 13}));
}

TEST_F(Match3RulesStable, BonusModeWorksOnlyWithARewardAndSomethingToDo) {
    // The two answers differ only in the row without a reward: moves left make the bonus needed,
    // but StablizeBonus still refuses. A special under foam does not count as something to do.
    struct Case {
        const char* what;
        std::vector<std::string> board, covers;
        int moves;
        bool reward;
        bool needed, works;
    };
    const Case cases[] = {
        {"no reward", kPlain, {}, 3, false, true, false},
        {"moves left", kPlain, {}, 3, true, true, true},
        {"a special left", {"ABCDE", "BChEB", "AABEC", "CDEAB"}, {}, 0, true, true, true},
        {"a special under foam",
         {"ABCDE", "BChEB", "AABEC", "CDEAB"},
         {".....", "..f..", ".....", "....."},
         0,
         true,
         false,
         false},
        {"nothing", kPlain, {}, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play play(c.board, c.moves);
        if (!c.covers.empty()) match3test::Lay(*play.map, c.covers);
        for (int x = 0; x < play.map->width(); ++x)
            for (int y = 0; y < play.map->height(); ++y) play.map->GetCell(x, y)->UpdateState();
        if (c.reward) GiveReward(play);
        // Zero moves means no limit to the play itself; the bonus counts the moves left.
        play.runtime->moveLeft = c.moves;
        play.Start();
        // Asked first, because a StablizeBonus that works puts turns on the timeline and so
        // changes the state being asked about.
        EXPECT_EQ(QStableUtil::IsNeedEnterBonusMode(*play.flow), c.needed);
        EXPECT_EQ(QStableUtil::StablizeBonus(*play.flow), c.works);
    }
}

TEST_F(Match3RulesStable, ABoardWithoutAMoveIsShuffledAndOperationsWait) {
    Play play(kNoMove);
    play.Start();
    ASSERT_FALSE(play.map->HasPossibleMove());
    EXPECT_FALSE(QStableUtil::StablizeChainOver(*play.flow, false, false)) << "no shuffle without the drop";
    EXPECT_EQ(play.runtime->autoShuffCount, 0);
    ASSERT_TRUE(QStableUtil::StablizeChainOver(*play.flow, false, true));
    EXPECT_EQ(play.runtime->autoShuffCount, 1);
    EXPECT_TRUE(play.map->HasPossibleMove());
    play.Tick();
    EXPECT_FALSE(play.flow->operatableWhileSegmentsNotEmpty());
    const QSegmentConfig& config = QSegmentConfig::Current();
    // Together with the tick above this runs one tick more than both lengths added up: lengths of
    // 10 and 5 would make 16 ticks.
    for (std::uint32_t i = 0; i < config.Shuff_Animation_Seg + config.Shuff_Animation_Waite_Seg; ++i)
        play.Tick();
    EXPECT_TRUE(play.flow->operatableWhileSegmentsNotEmpty());
    // A board that has a move is left alone.
    EXPECT_FALSE(QStableUtil::StablizeChainOver(*play.flow, false, true));
    EXPECT_EQ(play.runtime->autoShuffCount, 1);
}

// The board and flags are those that lead to a shuffle in the test above; the empty list given to
// Play leaves no goal open, and that alone must stop it.
TEST_F(Match3RulesStable, AFinishedGoalIsNeverShuffled) {
    Play play(kNoMove, 10, {});
    play.Start();
    EXPECT_FALSE(QStableUtil::StablizeChainOver(*play.flow, false, true));
    EXPECT_EQ(play.runtime->autoShuffCount, 0);
}

TEST_F(Match3RulesStable, AMoveDoneCountsItsRoundAndAddsNoPower) {
    Play play(kPlain);
    play.Start();
    QEraseMsgResponse rsp;
    const int before = play.flow->timeline().AllSegmentCount();
    // False here does not mean that nothing happened: the round is counted and a segment is added
    // all the same.
    EXPECT_FALSE(QStableUtil::StabilizeMoveDone(rsp, *play.flow));
    EXPECT_EQ(play.flow->operationRound, 1);
    EXPECT_EQ(play.runtime->powerValue, 0);
    EXPECT_EQ(play.flow->timeline().AllSegmentCount(), before + 1) << "the swap-done hold";
    EXPECT_FALSE(QStableUtil::TriggerEnergyItem(*play.flow));
}

TEST_F(Match3RulesStable, TheDebugEnergySwitchChargesPowerOnEveryMove) {
    Play play(kPlain);
    play.Start();
    QStableUtil::debugEnergyItem = true;
    QEraseMsgResponse rsp;
    QStableUtil::StabilizeMoveDone(rsp, *play.flow);
    // Read while the switch is on, since the answer depends on it: with it off, the same power of
    // 100000 no longer counts as full.
    const bool full = QStableUtil::IsEnergyFull(*play.flow);
    // The switch is static and would carry over into later tests, so it goes off before any check.
    QStableUtil::debugEnergyItem = false;
    EXPECT_EQ(play.runtime->powerValue, 100000);
    EXPECT_TRUE(full);
    EXPECT_FALSE(QStableUtil::IsEnergyFull(*play.flow));
}

TEST_F(Match3RulesStable, TheCascadeLimitComesFromTheGameConfig) {
    QTableManager::Instance()
        .FindTable("game_config")
        ->LoadTable(match3test::ReadSource("assets/tables/game_config.json"));
    const auto config = QTableManager::Instance().GetGameConfigByID("group01");
    ASSERT_TRUE(config);
    const int limit = config->M3AutoEraseLimit();
    EXPECT_GT(limit, 0);
    Play play(kPlain, 10, {});
    play.Start();
    // Tests both sides of the boundary: with a limit of 10, round 9 may still go on and round 10
    // is the end. The goal list is empty because the limit applies after the targets are complete.
    play.flow->SetAutoEraseRound(limit - 1);
    EXPECT_FALSE(play.flow->IsAutoEraseReachMaxAfterCompleteTargets());
    play.flow->SetAutoEraseRound(limit);
    EXPECT_TRUE(play.flow->IsAutoEraseReachMaxAfterCompleteTargets());
}

// Three pieces are free to go; the other three each have one obstacle: ice on one of the bear's
// two cells, a held cell, or a fall still under way.
TEST_F(Match3RulesStable, DiamondsFruitAndFreeBearsAreCollectedAtRest) {
    Play play({"ABCDE", "CDABC"});
    play.Start();
    QEraseMap& map = *play.map;
    using N = QElementName;
    match3test::Replace(map, {0, 0}, N::DIAMOND);
    match3test::Replace(map, {1, 0}, N::FRUIT);
    match3test::Replace(map, {2, 0}, N::BEAR);  // covers (2, 0) and (2, 1)
    match3test::Replace(map, {3, 0}, N::BEAR);
    match3test::Replace(map, {3, 1}, N::ICE_1);  // ice left on the second bear
    match3test::Replace(map, {4, 0}, N::DIAMOND);
    map.GetCell(4, 0)->SetBlockCount(1);  // still held by a running step
    match3test::Replace(map, {0, 1}, N::FRUIT);
    map.GetElement({0, 1}, QElementLayer::OBJECT)->SetCommonValue(QEraseElement::CommonIntKey::FALLING, 1);
    QEraseMsgResponse rsp;
    ASSERT_TRUE(QStableUtil::StablizeDropDone(rsp, *play.flow));
    std::vector<std::string> names;
    for (const auto& e : rsp.erases())
        names.push_back(std::string(base::EnumName(e->name())) + "@" + std::to_string(e->coordinate().x));
    // The column tells the collected pieces from those left behind: DIAMOND@4 or FRUIT@0 here
    // would mean a held or falling piece was taken.
    EXPECT_EQ(names, (std::vector<std::string>{"DIAMOND@0", "FRUIT@1", "BEAR@2"}));
    EXPECT_EQ(rsp.blockCells().size(), 2u) << "each collected piece holds its cell";
    QEraseMsgResponse again;
    Play plain(kPlain);
    plain.Start();
    EXPECT_FALSE(QStableUtil::StablizeDropDone(again, *plain.flow));
    EXPECT_TRUE(again.IsEmpty());
}

TEST_F(Match3RulesStable, APieceTurnedIntoADiamondOnASettledBoardIsStillCollected) {
    Play play(kPlain);
    play.Start();
    QEraseMsgResponse first;
    ASSERT_FALSE(QStableUtil::StablizeDropDone(first, *play.flow)) << "nothing to collect yet";
    QEraseMsgResponse second;
    // A second look at an unchanged board, so that any shortcut for a board already found empty
    // would be in effect before the piece turns.
    ASSERT_FALSE(QStableUtil::StablizeDropDone(second, *play.flow));
    // The piece is changed in place through the element itself, with no fall or swap to announce
    // that the board is different.
    play.map->GetElement({1, 0}, QElementLayer::OBJECT)->ReplaceElement(QElementName::DIAMOND);
    QEraseMsgResponse turned;
    ASSERT_TRUE(QStableUtil::StablizeDropDone(turned, *play.flow));
    ASSERT_EQ(turned.erases().size(), 1u);
    EXPECT_EQ(turned.erases()[0]->coordinate(), QCoordinate(1, 0));
    match3test::Replace(*play.map, {3, 0}, QElementName::FRUIT);
    QEraseMsgResponse placed;
    ASSERT_TRUE(QStableUtil::StablizeDropDone(placed, *play.flow));
    // StablizeDropDone records the pieces in the response but does not take them off the map, so
    // an uncollected diamond is reported again.
    EXPECT_EQ(placed.erases().size(), 2u) << "the diamond, still there, and the new fruit";
}

TEST_F(Match3RulesStable, ASmallBoardHasNoAreaToFinishOrClear) {
    Play play(kPlain);
    play.Start();
    EXPECT_FALSE(QStableUtil::StablizeIsAreaFinish(*play.map, play.runtime->goal));
    EXPECT_FALSE(QStableUtil::StablizeAreaClear(*play.flow));
    EXPECT_FALSE(QStableUtil::StablizeForBounce(*play.flow)) << "headless, nothing bounces";
}

}  // namespace
