/*
 * Checks the two fingerprints of a match-3 play: the log's hash over its text lines, and a digest
 * that ignores timing. HashAndDigest feeds one scripted play to MoveLog and PlayDigest side by
 * side, so a difference between two plays can be pinned on ticks or on the play itself. The text
 * form of moves is tested too, with parsing as its inverse.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/match3/headless/HeadlessMove.h"
#include "game/match3/headless/MoveLog.h"

namespace {

TEST(Match3RunnerLog, HashIsFnv1a64OverLinesWithNewlines) {
    // Published FNV-1a 64 values.
    EXPECT_EQ(MoveLog::Fnv1a(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(MoveLog::Fnv1a("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(MoveLog::Fnv1a("foobar"), 0x85944171f73967e8ull);

    // Passing true keeps the lines as well as the running hash; the default further down keeps the
    // hash alone.
    MoveLog log(true);
    log.Add("move 1");
    log.Add("end");
    EXPECT_EQ(log.Hash(), MoveLog::Fnv1a("move 1\nend\n"));
    EXPECT_EQ(log.HashText(), MoveLog::HashText(MoveLog::Fnv1a("move 1\nend\n")));
    EXPECT_EQ(log.lines().size(), 2u);
    // The text is padded with zeros to 16 digits, so hashes have one width whatever their value.
    EXPECT_EQ(MoveLog::HashText(0x1f), "000000000000001f");

    MoveLog swapped;
    swapped.Add("end");
    swapped.Add("move 1");
    EXPECT_NE(swapped.Hash(), log.Hash()) << "the order of the lines counts";
    EXPECT_TRUE(swapped.lines().empty()) << "lines are kept only when asked";
}

TEST(Match3RunnerLog, MovesReadBackFromTheirText) {
    const HeadlessMove swap{HeadlessMove::Kind::Swap, {2, 1}, {2, 2}};
    // A tap has no second cell. Parse has to put QCoordinate::invalid back there, or the
    // comparison below fails.
    const HeadlessMove tap{HeadlessMove::Kind::Tap, {3, 4}, QCoordinate::invalid};
    EXPECT_EQ(swap.Text(), "swap 2,1 2,2");
    EXPECT_EQ(tap.Text(), "tap 3,4");
    EXPECT_EQ(HeadlessMove::Parse(swap.Text()), swap);
    EXPECT_EQ(HeadlessMove::Parse(tap.Text()), tap);
    // Parsing is strict about spacing: a trailing blank or a doubled one is refused just like a
    // missing coordinate.
    for (const char* bad : {"", "swap 2,1", "swap 2,1 2", "tap 3", "tap 3,4 ", "jump 1,1", "swap 2,1  2,2"})
        EXPECT_FALSE(HeadlessMove::Parse(bad).has_value()) << bad;
}

// One play as its log and digest see it: the board at each wait, then the move made there, at
// the tick it was made.
struct DigestPlay {
    struct Step {
        const char* board;
        int tick;
        const char* move;
    };
    std::vector<Step> steps;
    const char* result;
    int endTicks;
};

std::pair<std::uint64_t, std::uint64_t> HashAndDigest(const DigestPlay& play) {
    MoveLog log;
    PlayDigest digest;
    int moves = 0;
    for (const auto& step : play.steps) {
        log.Add(step.board);
        digest.Wait(step.board);
        ++moves;
        // The tick goes into the log line only. The first headless step logs "move 1 tick 30 swap
        // 2,1 2,2", while the digest gets 1 and "swap 2,1 2,2".
        log.Add(fmt::format("move {} tick {} {}", moves, step.tick, step.move));
        digest.Move(moves, step.move);
    }
    log.Add(fmt::format("end {} moves {} ticks {} page 0", play.result, moves, play.endTicks));
    digest.End(play.result, moves, 0);
    return {log.Hash(), digest.Hash()};
}

TEST(Match3RunnerLog, DigestLeavesTicksOutButSeesBoardsMovesAndResult) {
    // The same play headless and on screen, where the player waits before each move.
    const DigestPlay headless{{{"p0 a0 m20 r", 30, "swap 2,1 2,2"}, {"p0 a0 m19 g", 95, "tap 3,4"}}, "win", 160};
    const DigestPlay onScreen{{{"p0 a0 m20 r", 74, "swap 2,1 2,2"}, {"p0 a0 m19 g", 301, "tap 3,4"}}, "win", 388};
    const auto [headlessHash, headlessDigest] = HashAndDigest(headless);
    const auto [screenHash, screenDigest] = HashAndDigest(onScreen);
    EXPECT_NE(headlessHash, screenHash) << "the hash counts ticks";
    EXPECT_EQ(headlessDigest, screenDigest) << "the digest does not";

    struct Change {
        const char* what;
        DigestPlay play;
    };
    // Each entry differs from the headless play in one respect and keeps its ticks, so an equal
    // digest would mean that this one change goes unnoticed.
    const Change changes[] = {
        {"another board", {{{"p0 a0 m20 r", 30, "swap 2,1 2,2"}, {"p0 a0 m19 b", 95, "tap 3,4"}}, "win", 160}},
        {"another move", {{{"p0 a0 m20 r", 30, "swap 2,1 2,2"}, {"p0 a0 m19 g", 95, "tap 3,5"}}, "win", 160}},
        {"another result", {{{"p0 a0 m20 r", 30, "swap 2,1 2,2"}, {"p0 a0 m19 g", 95, "tap 3,4"}}, "lose", 160}},
        {"a move less", {{{"p0 a0 m20 r", 30, "swap 2,1 2,2"}}, "win", 160}},
    };
    for (const auto& change : changes)
        EXPECT_NE(HashAndDigest(change.play).second, headlessDigest) << change.what;
}

}  // namespace
