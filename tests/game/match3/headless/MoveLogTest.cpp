#include <gtest/gtest.h>

#include "game/match3/headless/HeadlessMove.h"
#include "game/match3/headless/MoveLog.h"

namespace {

TEST(Match3RunnerLog, HashIsFnv1a64OverLinesWithNewlines) {
    // Published FNV-1a 64 values.
    EXPECT_EQ(MoveLog::Fnv1a(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(MoveLog::Fnv1a("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(MoveLog::Fnv1a("foobar"), 0x85944171f73967e8ull);

    MoveLog log(true);
    log.Add("move 1");
    log.Add("end");
    EXPECT_EQ(log.Hash(), MoveLog::Fnv1a("move 1\nend\n"));
    EXPECT_EQ(log.HashText(), MoveLog::HashText(MoveLog::Fnv1a("move 1\nend\n")));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(MoveLog::HashText(0x1f), "000000000000001f");

    MoveLog swapped;
    swapped.Add("end");
    swapped.Add("move 1");
    EXPECT_NE(swapped.Hash(), log.Hash()) << "the order of the lines counts";
    EXPECT_TRUE(swapped.lines().empty()) << "lines are kept only when asked";
}

TEST(Match3RunnerLog, MovesReadBackFromTheirText) {
    const HeadlessMove swap{HeadlessMove::Kind::Swap, {2, 1}, {2, 2}};
    const HeadlessMove tap{HeadlessMove::Kind::Tap, {3, 4}, QCoordinate::invalid};
    EXPECT_EQ(swap.Text(), "swap 2,1 2,2");
    EXPECT_EQ(tap.Text(), "tap 3,4");
    EXPECT_EQ(HeadlessMove::Parse(swap.Text()), swap);
    EXPECT_EQ(HeadlessMove::Parse(tap.Text()), tap);
    for (const char* bad : {"", "swap 2,1", "swap 2,1 2", "tap 3", "tap 3,4 ", "jump 1,1", "swap 2,1  2,2"})
        EXPECT_FALSE(HeadlessMove::Parse(bad).has_value()) << bad;
}

}  // namespace
