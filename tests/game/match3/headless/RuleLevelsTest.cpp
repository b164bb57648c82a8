/*
 * Plays small fixture levels with the random player and checks how each play ends: at its move
 * limit, when its clock runs out, after a second page or area, or through the bonus phase. Levels
 * are loaded from JSON, sometimes altered in memory, then turned into options and run with the
 * fixed seed 7, so that outcomes repeat. The assertions read the result's counters and, where
 * keepLog is set, its lines. The built tables must be loaded before any level is played.
 */
#include <gtest/gtest.h>

#include "HeadlessSupport.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"

namespace {

using headlesstest::LoadLevel;
using headlesstest::OptionsFor;
using headlesstest::PlayRandom;
using headlesstest::RuleLevel;

class Match3RunnerRuleLevels : public ::testing::Test {
protected:
    void SetUp() override {
        headlesstest::LoadBuiltContent();
        // Skipping inside SetUp keeps the test body from running at all, so the tests of this
        // fixture need no check of their own.
        SKIP_WITHOUT_MESSAGE_ROWS();
    }
};

TEST_F(Match3RunnerRuleLevels, EveryRuleLevelPlaysToItsEnd) {
    for (const char* name :
         {"plain", "specials", "jam", "timed", "coin", "two_pages", "big_map", "no_move"}) {
        SCOPED_TRACE(name);
        auto result = PlayRandom(OptionsFor(LoadLevel(RuleLevel(name)), 7));
        EXPECT_FALSE(result.stuck) << result.stuckReason;
        EXPECT_EQ(result.errorLines, 0);
        // Rules out a play that ended before its first move, which could otherwise pass the stuck
        // and error checks.
        EXPECT_GT(result.moves, 0);
        EXPECT_NE(result.hash, 0u);
    }
}

TEST_F(Match3RunnerRuleLevels, AMoveLimitEndsThePlayAtItsLastMove) {
    auto level = LoadLevel(RuleLevel("plain"));
    // A target of 999 pieces is out of reach within the 12 moves, so only the limit can end this
    // play.
    level.pages[0].targets = {{"NORMAL_A", 999, false}};
    HeadlessPlay::Options options = OptionsFor(level, 7);
    options.keepLog = true;
    auto result = PlayRandom(options);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.moves, level.pages[0].limit);
    ASSERT_FALSE(result.log.empty());
    // rfind with position 0 matches at the start of the line only, so this is a prefix test; the
    // ticks that follow are left open.
    EXPECT_EQ(result.log.back().rfind("end lose moves 12 ", 0), 0u) << result.log.back();
    // One digest per wait, each followed by its move.
    for (int i = 0; i < result.moves; ++i) {
        EXPECT_EQ(result.log[2 * i].rfind("wait page 0 area 0 moves " + std::to_string(12 - i) + " ", 0), 0u)
            << result.log[2 * i];
        EXPECT_EQ(result.log[2 * i + 1].rfind("move " + std::to_string(i + 1) + " tick ", 0), 0u);
    }
}

TEST_F(Match3RunnerRuleLevels, TheSecondPageStartsAfterTheFirstIsWon) {
    auto result = PlayRandom(OptionsFor(LoadLevel(RuleLevel("two_pages")), 7));
    EXPECT_EQ(result.pagesStarted, 2);
}

TEST_F(Match3RunnerRuleLevels, TheBigMapMovesOnToItsSecondArea) {
    auto result = PlayRandom(OptionsFor(LoadLevel(RuleLevel("big_map")), 7));
    EXPECT_GE(result.nextAreas, 1);
    EXPECT_FALSE(result.stuck);
}

TEST_F(Match3RunnerRuleLevels, TheTimedLevelEndsWhenItsClockRunsOut) {
    auto level = LoadLevel(RuleLevel("timed"));
    // The tick arithmetic below reads the limit as seconds, which holds only for a timed page.
    ASSERT_EQ(level.pages[0].mode, QMapMode::TIME);
    auto result = PlayRandom(OptionsFor(level, 7));
    EXPECT_FALSE(result.success);
    // 20 seconds of 0.02 s ticks, then at most the resolution of the move under way.
    const auto clockTicks = static_cast<std::uint64_t>(level.pages[0].limit * 50);
    // With a limit of 20 this is 20 * 50 = 1000, so the play must end in the range from 1000 to
    // 2999 ticks.
    EXPECT_GE(result.ticks, clockTicks);
    EXPECT_LT(result.ticks, clockTicks + 2000);
}

TEST_F(Match3RunnerRuleLevels, TheCoinLevelEntersBonusModeOnlyWhenAsked) {
    auto level = LoadLevel(RuleLevel("coin"));
    auto stopped = PlayRandom(OptionsFor(level, 7));
    EXPECT_TRUE(stopped.success) << "a coin level never fails";
    EXPECT_FALSE(stopped.bonusEntered);

    HeadlessPlay::Options options = OptionsFor(level, 7);
    options.enterBonus = true;
    auto bonus = PlayRandom(options);
    EXPECT_TRUE(bonus.bonusEntered);
    EXPECT_TRUE(bonus.success);
    EXPECT_TRUE(bonus.endedInBonus) << "the end comes from the bonus chain";
    // Both plays use the same level and seed, so the extra ticks come from the bonus phase.
    EXPECT_GT(bonus.ticks, stopped.ticks) << "the specials left on the board went off";
}

// Nothing is played here, so the test stays outside the fixture and runs even when the message
// table has no rows.
TEST(Match3RunnerRuleLevelBoards, ABoardWithoutAMoveIsShuffledBeforePlay) {
    headlesstest::LoadBuiltContent();
    auto level = LoadLevel(RuleLevel("no_move"));
    // Seeded before the map is built, so that draws made during construction repeat from run to
    // run.
    QEraseRandom::SetSeed(7);
    auto record = std::make_shared<const QEraseMapData>(level.pages[0]);
    QEraseMap map(*record, std::make_shared<QEraseMapExtraData>(record, 1, true), true);
    // The file's layout of 2 x 2 tiles offers no move at all.
    EXPECT_TRUE(map.HasPossibleMove());
    // Counts the cells whose piece differs from the file. The file lists cells row by row, so {x,
    // y} is at y * width + x. Without this count, a fixture that already offered a move would pass
    // the check above.
    int moved = 0;
    const auto& cells = level.pages[0].layers.back().elements;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (base::EnumName(map.GetElement({x, y}, QElementLayer::OBJECT)->name()) !=
                cells[static_cast<std::size_t>(y * map.width() + x)])
                ++moved;
    EXPECT_GT(moved, 0);
}

}  // namespace

namespace {

// What makes a play fail the strict rules is noticed whatever the rules do: a resolution longer
// than the limit, and any error line written while the play runs.
TEST(Match3RunnerStrict, ALongResolutionIsStuckAndErrorLinesAreCounted) {
    headlesstest::LoadBuiltContent();
    auto level = LoadLevel(RuleLevel("plain"));
    HeadlessPlay::Options options = OptionsFor(level, 7);
    options.stuckTicks = 10;
    options.keepLog = true;
    int ticks = 0;
    options.afterTick = [&ticks](QEraseMap&) {
        // Comparing with == writes the error on the third tick alone, which is why exactly one
        // error line is expected.
        if (++ticks == 3) base::Log::Error("a rule step went wrong");
    };
    auto result = PlayRandom(options);
    EXPECT_TRUE(result.stuck);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorLines, 1);
    ASSERT_FALSE(result.log.empty());
    EXPECT_EQ(result.log.back().rfind("end stuck ", 0), 0u) << result.log.back();
    // The board settles into its first wait within a few ticks; the first move takes longer.
    EXPECT_EQ(result.moves, 1);
}

}  // namespace
