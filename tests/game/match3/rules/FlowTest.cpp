/*
 * Plays whole levels through the flow, from the first drop over taps, swaps and time to the end of
 * the level. A test starts a play, ticks it until it waits for input, makes a move and ticks on,
 * reading the outcome from the listener, the runtime and the timeline. Moves are made once the
 * board has settled. The end of a level depends on the moves or time left and on its targets, and
 * a lost one can be continued.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "game/match3/rules/QEraseGameTime.h"
#include "game/match3/rules/QSegmentConfig.h"

namespace {

using match3test::Play;

// A board whose swap of (2, 1) and (2, 2) clears three A in row 1 and leaves a move.
const std::vector<std::string> kBoard{"ABCDE", "BCAEB", "AABEC", "CDEAB"};

class Match3RulesFlow : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadRulesTables(); }
    // An ended play counts as settled too, so a loop that waits for this also stops when the level
    // ends instead of asking for input.
    static bool Settled(Play& play) { return play.flow->isWaitingForInput() || !play.listener.ends.empty(); }
};

// Waiting is reported once when it begins and not again on each tick, which the two further ticks
// make sure of.
TEST_F(Match3RulesFlow, StartSettlesIntoWaitingForInput) {
    Play play(kBoard);
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    EXPECT_EQ(play.listener.waits.size(), 1u);
    EXPECT_EQ(play.flow->timeline().AllSegmentCount(), 1) << "only the drop step runs while waiting";
    play.Tick();
    play.Tick();
    EXPECT_EQ(play.listener.waits.size(), 1u) << "one call per wait";
}

// A tap returns true only if it caused a swap. The first one is always just remembered, so the
// result to watch is that of the second and the coordinate left behind.
TEST_F(Match3RulesFlow, TwoTapsSwapOnlyNeighbours) {
    struct Case {
        QCoordinate first, second;
        bool swapped;
        QCoordinate rememberedAfter;
    };
    const Case cases[] = {
        {{2, 1}, {2, 2}, true, QCoordinate::invalid},   // neighbours: one swap, first tap forgotten
        {{0, 0}, {2, 0}, false, {2, 0}},                // two columns apart: the second becomes the first tap
        {{0, 0}, {5, 5}, false, QCoordinate::invalid},  // no cell there: forgotten
    };
    for (const Case& c : cases) {
        // The second tap's x is 2, 0 and so on; the trace shows which pair failed, as far as x
        // tells them apart.
        SCOPED_TRACE(c.second.x);
        Play play(kBoard);
        play.Start();
        ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
        EXPECT_FALSE(play.flow->SingleTap(c.first));
        EXPECT_EQ(play.flow->lastTapCoordinate, c.first);
        EXPECT_EQ(play.flow->SingleTap(c.second), c.swapped);
        EXPECT_EQ(play.flow->lastTapCoordinate, c.rememberedAfter);
    }
}

TEST_F(Match3RulesFlow, DoubleTapCountsItsMoveOneTickLater) {
    Play play(kBoard);
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    // The board has five columns and four rows, so there is no cell at (7, 7) and the tap is
    // refused without ending the wait.
    EXPECT_FALSE(play.flow->DoubleTap({7, 7}));
    ASSERT_TRUE(play.flow->DoubleTap({0, 0}));
    EXPECT_FALSE(play.flow->isWaitingForInput());
    // The tap is spread over three ticks: the first changes no count, the second counts the move,
    // and by the third the piece is gone.
    play.Tick();
    EXPECT_EQ(play.runtime->moveUsed, 0) << "starts in the next tick";
    play.Tick();
    EXPECT_EQ(play.runtime->moveUsed, 1);
    play.Tick();
    EXPECT_EQ(play.NameAt({0, 0}), QElementName::NULL_) << "the tap's message reached the piece";
}

// The same swap ends three levels differently. With one move and an unreachable target the level
// is lost; with one move and a coin target, running out of moves is a win; with ten moves, the
// three A cleared meet the target.
TEST_F(Match3RulesFlow, HowTheSettledBoardEndsThePlay) {
    struct Case {
        const char* what;
        int moves;
        std::vector<QEraseMapData::Target> targets;
        bool success;
    };
    const Case cases[] = {
        {"last move used", 1, {{"NORMAL_F", 99, false}}, false},
        {"coin level at its limit", 1, {{"COIN", 1, false}}, true},
        {"targets done", 10, {{"NORMAL_A", 3, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play play(kBoard, c.moves, c.targets);
        play.Start();
        ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
        ASSERT_TRUE(play.flow->Swap({2, 1}, {2, 2}));
        // Moves left after the targets are done call for bonus mode, which the level controller
        // enters when asked; without a reward it ends the play at once.
        ASSERT_TRUE(play.TickUntil([&] {
            // Asked on every tick, because entering is accepted by the test only while the flow
            // reports that it is waiting for it.
            if (play.listener.bonusWaits > 0 && play.flow->isBonusModeWaiting()) play.flow->EnterBonusMode();
            return !play.listener.ends.empty();
        }));
        EXPECT_EQ(play.listener.ends.back().second, c.success);
        EXPECT_TRUE(play.runtime->hasEnded());
        // Taken after the end, so a further tick must leave it unchanged.
        const std::uint32_t tick = play.flow->timeline().CurrentTick();
        play.Tick();
        EXPECT_EQ(play.flow->timeline().CurrentTick(), tick) << "the ended play's timeline is paused";
    }
}

TEST_F(Match3RulesFlow, ContinueAfterALostEndWaitsAgain) {
    Play play(kBoard, 1);
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    ASSERT_TRUE(play.flow->Swap({2, 1}, {2, 2}));
    ASSERT_TRUE(play.TickUntil([&] { return !play.listener.ends.empty(); }));
    // The only move was spent by the swap. Moves are added and the runtime is continued before the
    // flow, so that the flow goes on with a runtime that has moves left.
    play.runtime->AddMove(5, false);
    play.runtime->Continue();
    play.flow->Continue();
    EXPECT_EQ(play.flow->bonusMode(), QEraseFlow::BonusMode::INIT);
    // The listener still holds the wait from before the swap; comparing with this count makes sure
    // that a new one arrives.
    const std::size_t waits = play.listener.waits.size();
    ASSERT_TRUE(play.TickUntil([&] { return play.listener.waits.size() > waits; }));
}

TEST_F(Match3RulesFlow, TimeRunningOutWhileWaitingEndsTheLevel) {
    Play play(kBoard, 2, {{"NORMAL_F", 99, false}}, QMapMode::TIME);
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    int ticks = 0;
    // The cap keeps a level that never ends from looping forever; the ASSERT after the loop then
    // reports it.
    while (play.listener.ends.empty() && ticks < 1000) {
        play.Tick();
        // The test takes the time off itself, one tick's worth per turn: a limit of 2 seconds
        // divided by 0.02 gives 100 ticks.
        play.flow->DecreaseTime(QSegmentConfig::Current().SecPerSeg());
        ++ticks;
    }
    ASSERT_EQ(play.listener.ends.size(), 1u);
    EXPECT_FALSE(play.listener.ends.back().second);
    EXPECT_NEAR(ticks, 100, 1) << "two seconds of 0.02 s ticks";
}

TEST_F(Match3RulesFlow, ANewPageDropsTheSegmentsOfTheLast) {
    Play play(kBoard);
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    ASSERT_TRUE(play.flow->Swap({2, 1}, {2, 2}));
    play.Tick();
    play.Tick();
    // Proves that there are segments to drop; otherwise the check after the new start would show
    // nothing.
    EXPECT_GT(play.flow->timeline().AllSegmentCount(), 1);
    // Ownership passes from the pointer MakeBoard returns to the shared one that Start takes.
    auto next = std::shared_ptr<QEraseMap>(match3test::MakeBoard(kBoard).release());
    play.flow->Start(next, false);
    EXPECT_EQ(play.flow->timeline().AllSegmentCount(), 1) << "only the new first drop";
    EXPECT_EQ(play.flow->timeline().CurrentTick(), 0u);
}

TEST_F(Match3RulesFlow, ComboContinuesWithinOneAndAHalfSeconds) {
    float now = 10.0f;
    // The source reads the local variable by reference, so it has to be replaced before the test
    // returns.
    QEraseGameTime::SetSource([&] { return now; });
    Play play(kBoard);
    struct Step {
        float at;
        int round;
    };
    // The gaps are 1.5, 1.6 and 0 seconds. Exactly 1.5 still continues the combo, giving round 2;
    // 1.6 starts again at 1; a call at the same moment counts on to 2.
    for (Step step : {Step{10.0f, 1}, Step{11.5f, 2}, Step{13.1f, 1}, Step{13.1f, 2}}) {
        now = step.at;
        EXPECT_EQ(play.flow->Combo(), step.round) << step.at;
    }
    // Always reached after the loop, since a failed EXPECT does not leave the test as an ASSERT
    // would.
    QEraseGameTime::SetSource({});
}

}  // namespace
