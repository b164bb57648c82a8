/*
 * Checks which cells the pickers of QMapPickUtil return for blasts, lines, colour clears, foam,
 * bubbles and dropped pieces, and often in what order. A test draws a small board as strings,
 * calls a picker and compares coordinates. The last string is row 0 and x counts from the left, so
 * in {"AB", "CD"} the C is at (0,0). The two bomb picks run on the flow of a started game, the
 * others on a bare map or a plain list. Where chance is involved, a test sets the seed or compares
 * without regard to order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QSegmentConfig.h"

namespace {

using match3test::MakeBoard;
using match3test::Play;
using Coordinates = QMapPickUtil::Coordinates;

// gtest builds a new fixture object for each test, so the swap tables are loaded again before
// every one.
class Match3RulesPicks : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadSwapTables(); }
};

// Cells as text, for readable failures.
std::string Text(const Coordinates& cells) {
    std::string out;
    // Keeps the order of the list, so comparing two texts checks the sequence as well as the
    // cells.
    for (QCoordinate co : cells) out += "(" + std::to_string(co.x) + "," + std::to_string(co.y) + ")";
    return out;
}

// The reach is a 5 x 5 square without its corners. From (0,0) the board keeps x and y from 0 to 2,
// and without the corner (2,2) that makes eight cells. Leaving out the centre drops the first
// entry and keeps the order of the rest.
TEST_F(Match3RulesPicks, BombReachStopsAtTheAreaEdgeAndBehindWalls) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        QCoordinate center;
        bool ignoreCenter;
        std::string cells;
    };
    const Case cases[] = {
        {"corner",
         {"ABCDE", "CDEAB", "EABCD", "BCDEA"},
         {0, 0},
         false,
         "(0,0)(0,1)(1,0)(1,1)(0,2)(2,0)(1,2)(2,1)"},
        {"corner without the centre",
         {"ABCDE", "CDEAB", "EABCD", "BCDEA"},
         {0, 0},
         true,
         "(0,1)(1,0)(1,1)(0,2)(2,0)(1,2)(2,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play play(c.board);
        play.Start();
        EXPECT_EQ(Text(QMapPickUtil::Bomb(*play.flow, c.center, c.ignoreCenter)), c.cells);
    }
    // The stone is hit itself but shields the cell behind it.
    Play walled({"ABCDE", "CDEAB", "EABCD", "BsDEA"});
    walled.Start();
    const Coordinates cells = QMapPickUtil::Bomb(*walled.flow, {0, 0}, false);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), QCoordinate(1, 0)), 1);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), QCoordinate(2, 0)), 0);
}

TEST_F(Match3RulesPicks, SuperBombTakesThirtySevenCellsInTableOrder) {
    // Around the centre (3,3) a 7 x 7 board has three cells on every side, so nothing is cut off
    // at an edge and the full count can be checked.
    Play play({"ABCDEFA", "CDEFABC", "EFABCDE", "ABCDEFA", "CDEFABC", "EFABCDE", "ABCDEFA"});
    play.Start();
    const Coordinates cells = QMapPickUtil::SuperBomb(*play.flow, {3, 3});
    ASSERT_EQ(cells.size(), 37u);
    EXPECT_EQ(Text({cells.begin(), cells.begin() + 3}), "(3,3)(3,4)(3,2)");
    // A plain bomb clear of the edges has 25 - 4 = 21 cells, at indexes 0 to 20. Index 21 is
    // therefore the first added cell, and 16 added cells make 37.
    EXPECT_EQ(cells[21], QCoordinate(6, 2)) << "the ring of three follows the bomb's own cells";
    EXPECT_EQ(cells.back(), QCoordinate(1, 1));
    EXPECT_EQ(std::count(cells.begin(), cells.end(), QCoordinate(6, 6)), 0) << "no far corner";
}

TEST_F(Match3RulesPicks, LineWalkMarksHolesAndTheEdgeButNotAWall) {
    // By x: A 0, hole 1, B 2, C 3, stone 4, D 5, E 6. The start cell is not listed. A hole adds an
    // invalid entry and the walk goes on; the edge adds one and ends the walk; a stone is listed
    // itself and ends it without a marker.
    auto map = MakeBoard({"A#BCsDE"});
    const QCoordinate invalid = QCoordinate::invalid;
    EXPECT_EQ(QMapPickUtil::SameLineWithDirection(*map, {0, 0}, QDirection::RIGHT),
              (Coordinates{invalid, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(QMapPickUtil::SameLineWithDirection(*map, {6, 0}, QDirection::RIGHT), (Coordinates{invalid}));
    EXPECT_EQ(QMapPickUtil::SameLineWithDirection(*map, {3, 0}, QDirection::LEFT),
              (Coordinates{{2, 0}, invalid, {0, 0}, invalid}));
}

// A, B and C are colours 1, 2 and 3. The second largest group is taken if it has enough cells,
// otherwise the largest: in these cases 9 and 5 are enough and 3 is not.
TEST_F(Match3RulesPicks, MaxColorTakesTheSecondColourWhenBothArePlentiful) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int colour;
        std::size_t count;
    };
    const Case cases[] = {
        {"12, 9, 3", {"AAAAAA", "AAAAAA", "BBBBBB", "BBBCCC"}, 2, 9},
        {"12, 3, 3", {"AAAAAA", "AAAAAA", "BBB...", "CCC..."}, 1, 12},
        // Equal sizes: the higher colour counts as the larger, so the lower one is cleared.
        {"5, 5", {"AAAAA", "BBBBB"}, 1, 5},
        {"only 3 of the second", {"AAAAA", "BBB.."}, 1, 5},
        {"specials are no colour", {"hvbcA"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto map = MakeBoard(c.board);
        // The pick reports its colour through this reference. It starts at 0, which no case
        // expects, so a colour left unset would fail the check.
        int colour = 0;
        const Coordinates cells = QMapPickUtil::MaxColor(*map, colour, nullptr);
        EXPECT_EQ(colour, c.colour);
        EXPECT_EQ(cells.size(), c.count);
    }
}

TEST_F(Match3RulesPicks, ColourPicksSkipIgnoredCellsAndColoursAlreadyTaken) {
    auto map = MakeBoard({"AAAAA", "BBBBB"});
    const Coordinates ignore{{0, 1}, {1, 1}};
    EXPECT_EQ(QMapPickUtil::SameColor(*map, 1, &ignore).size(), 3u);
    EXPECT_EQ(Text(QMapPickUtil::SameColor(*map, 2, nullptr)), "(0,0)(1,0)(2,0)(3,0)(4,0)");
    // The map remembers the recorded colour, so this step has to follow the picks that expect an
    // untouched map. Without it the tie of 5 and 5 would give colour 1, as in the test above.
    map->RecordeMagicColor(1);
    int colour = 0;
    EXPECT_EQ(QMapPickUtil::MaxColor(*map, colour, nullptr).size(), 5u);
    EXPECT_EQ(colour, 2) << "a colour another colour erase already took is not chosen again";
}

TEST_F(Match3RulesPicks, ThreeLineWalksRowsThenColumnsAndWallsOnTheCentreRowDoNotStopColumns) {
    const std::vector<std::string> plain{"ABCDE", "CDEAB", "EABCD", "BCDEA", "DEABC"};
    auto map = MakeBoard(plain);
    // Each line of the expected text pairs a row with a column, at offset -1, 0 or 1 from the
    // centre. The row adds only x 0 and 4, because x 1 to 3 belong to the three columns. The
    // column starts on the centre row, goes up and then down. That makes 3 x 7 = 21 cells, none of
    // them twice.
    EXPECT_EQ(Text(QMapPickUtil::ThreeLine(*map, {2, 2})),
              "(0,1)(4,1)(1,2)(1,3)(1,4)(1,1)(1,0)"
              "(0,2)(4,2)(2,2)(2,3)(2,4)(2,1)(2,0)"
              "(0,3)(4,3)(3,2)(3,3)(3,4)(3,1)(3,0)");
    // A stone beside the centre stops its row but not its column; one above it stops the column.
    auto walled = MakeBoard({"ABCDE", "CDsAB", "EABsD", "BCDEA", "DEABC"});
    const Coordinates cells = QMapPickUtil::ThreeLine(*walled, {2, 2});
    auto has = [&](QCoordinate co) { return std::find(cells.begin(), cells.end(), co) != cells.end(); };
    EXPECT_FALSE(has({4, 2})) << "the row stops at the stone";
    EXPECT_TRUE(has({3, 3}) && has({3, 4})) << "the column goes on past the centre row";
    EXPECT_TRUE(has({2, 3})) << "the stone itself is hit";
    EXPECT_FALSE(has({2, 4})) << "what lies behind it is not";
}

TEST_F(Match3RulesPicks, ThreeLineEdgesFlyOutUnlessAWallEndsTheRow) {
    auto map = MakeBoard({"ABCDE", "CDEAB", "sABCD", "BCDEA", "DEABC"});
    const Coordinates cells = QMapPickUtil::ThreeLine(*map, {2, 2});
    // The first index is the side (left, right, bottom, top), the second the lane counted from the
    // lowest coordinate. A lane that leaves the board ends outside it, at -f or at 4 + f - 1 on
    // these five cells, while the stone at (0,2) keeps the left end of its row at x 0.
    const auto edges = QMapPickUtil::GetThreeLineEdges(*map, cells, {2, 2});
    const int f = QSegmentConfig::Current().LINE_ERASE_EFFECT_OUT;
    EXPECT_EQ(edges[0][1], 0) << "the centre row ends on the stone";
    EXPECT_EQ(edges[0][0], -f) << "the row below flies out from areaXBegin - f";
    EXPECT_EQ(edges[1][2], 4 + f - 1);
    EXPECT_EQ(edges[2][0], -f);
    EXPECT_EQ(edges[3][1], 4 + f - 1);
}

TEST_F(Match3RulesPicks, JamTravelsOnlyAlongLanesThatReachJam) {
    auto map = MakeBoard({"ABCDEFA", "CDEFABC", "EFABCDE"});
    // No jam anywhere and none carried: nothing.
    EXPECT_TRUE(QMapPickUtil::JamThreeLine(*map, {3, 1}, false).empty());
    // Jam carried by the blast: the 3 x 3 block, then every lane out to the edges.
    const Coordinates carried = QMapPickUtil::JamThreeLine(*map, {3, 1}, true);
    // 9 for the block, 6 for x 0 and 1 on three rows, 6 for x 5 and 6, and 0 for the columns,
    // because the board is only three rows high.
    EXPECT_EQ(carried.size(), 9u + 6u + 6u + 0u);
    EXPECT_EQ(Text({carried.begin(), carried.begin() + 3}), "(2,0)(2,1)(2,2)");
}

TEST_F(Match3RulesPicks, AreasKeepOnlyCellsInside) {
    auto map = MakeBoard({"A#C", "DEF"});
    EXPECT_EQ(QMapPickUtil::FullScreen(*map).size(), 6u) << "every square of the area, holes too";
    // Diagonal neighbours stay out: (0,1) and (2,1) hold pieces but are not listed. The hole at
    // (1,1) and the square below the board are dropped.
    EXPECT_EQ(Text(QMapPickUtil::SquareArea(*map, {1, 0}, false)), "(1,0)(0,0)(2,0)");
    EXPECT_EQ(Text(QMapPickUtil::SquareSquareArea(*map, {0, 0})), "(0,0)(0,1)(1,0)");
}

TEST_F(Match3RulesPicks, CollectionPiecesNeverLandOnTheBottomRow) {
    auto map = MakeBoard({"AbC", "DEF"});
    QEraseRandom::SetSeed(3);
    for (int i = 0; i < 10; ++i) {
        // A is the square passed in, b is a special, and D, E and F lie on the bottom row, which
        // leaves C at (2,1). The draw is repeated to show that chance never leads elsewhere.
        const QCoordinate co = QMapPickUtil::CollectionGen(*map, {0, 1}, {});
        EXPECT_EQ(co, QCoordinate(2, 1)) << "only the plain piece of the upper row qualifies";
    }
    // The last argument excludes cells. With (2,1) excluded no candidate remains, and the answer
    // is the invalid coordinate.
    EXPECT_EQ(QMapPickUtil::CollectionGen(*map, {0, 1}, {{2, 1}}), QCoordinate::invalid);
    EXPECT_NE(QMapPickUtil::GiftBoxDrop(*map, {0, 1}, {{2, 1}}), QCoordinate::invalid)
        << "a gift box may drop onto the bottom row";
}

TEST_F(Match3RulesPicks, FoamPrefersPlainPiecesThenNormalSpecialsThenSpecials) {
    struct Case {
        std::vector<std::string> board, covers;
        QCoordinate expected;
    };
    const Case cases[] = {
        {{"haB"}, {".f."}, {2, 0}},
        {{"hAa"}, {"..f"}, {1, 0}},
        {{"hBa"}, {".f."}, {2, 0}},
        {{"hAa"}, {"fff"}, QCoordinate::invalid},
    };
    for (const Case& c : cases) {
        // Foam grows onto a neighbour of a foamed cell. In the first case the foam at x 1 has h
        // and B beside it and takes B; in the third it has h and a, and takes a. When every cell
        // is foamed there is nowhere to grow.
        auto map = MakeBoard(c.board, c.covers);
        const Coordinates foam = QMapPickUtil::GetFoamList(*map);
        EXPECT_EQ(QMapPickUtil::GenFoam(*map, foam), c.expected) << c.board[0] << " / " << c.covers[0];
    }
}

TEST_F(Match3RulesPicks, FoamSortKeepsRowsFromSevenUpInOrderAndShufflesTheRest) {
    Coordinates high{{0, 8}, {1, 7}, {2, 9}};
    QMapPickUtil::SortCoordinateForFoam(high);
    EXPECT_EQ(Text(high), "(2,9)(0,8)(1,7)") << "the lowest of the upper cells comes last";
    Coordinates mixed{{0, 8}, {1, 2}, {2, 3}, {3, 1}};
    QMapPickUtil::SortCoordinateForFoam(mixed);
    EXPECT_EQ(mixed.front(), QCoordinate(0, 8));
    // The order of the shuffled part is not fixed, so it is sorted by x to check that no cell was
    // lost or doubled.
    std::sort(mixed.begin() + 1, mixed.end(), [](QCoordinate a, QCoordinate b) { return a.x < b.x; });
    EXPECT_EQ(Text(mixed), "(0,8)(1,2)(2,3)(3,1)");
}

TEST_F(Match3RulesPicks, BubblesPreferOpenPiecesOverCoveredOnes) {
    // Three plain pieces and two under jelly: the three and the first covered one.
    auto map = MakeBoard({"ABCDE"}, {"...jj"});
    EXPECT_EQ(Text(QMapPickUtil::GenBubble(*map)), "(0,0)(1,0)(2,0)(3,0)");
    // Four or more open pieces: four distinct ones among them, drawn from the board's sequence.
    auto open = MakeBoard({"ABCDEF"}, {"......"});
    QEraseRandom::SetSeed(11);
    Coordinates cells = QMapPickUtil::GenBubble(*open);
    ASSERT_EQ(cells.size(), 4u);
    std::sort(cells.begin(), cells.end(), [](QCoordinate a, QCoordinate b) { return a.x < b.x; });
    // std::unique only finds equal neighbours, hence the sort before it. It returns the end when
    // no cell was drawn twice.
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());
}

TEST_F(Match3RulesPicks, MatchBombCentreIsTheMiddleOfTheCrossingLine) {
    QEraseMsg straight;
    straight.elements = {{0, 0}, {1, 0}, {2, 0}};
    QEraseMsg ell;
    ell.elements = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    // The message may name cells such as (3,0) that the 3 x 3 board does not have, because only
    // the piece asked about is looked up on the map.
    QEraseMsg four;
    four.elements = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}};
    auto map = MakeBoard({"AAA", "AAA", "AAA"});
    auto at = [&](QCoordinate co) -> const QEraseElement& {
        return *map->GetElement(co, QElementLayer::OBJECT);
    };
    EXPECT_FALSE(QMapPickUtil::IsMatchBombCenter(straight, at({1, 0}), true)) << "one row only";
    // The flag chooses the line to measure: true the row, false the column. The L has its row at y
    // 0 with the middle (1,0) and its column at x 2 with the middle (2,1). A run of four has its
    // middle at index 4 / 2 = 2.
    EXPECT_TRUE(QMapPickUtil::IsMatchBombCenter(ell, at({1, 0}), true));
    EXPECT_FALSE(QMapPickUtil::IsMatchBombCenter(ell, at({0, 0}), true));
    EXPECT_TRUE(QMapPickUtil::IsMatchBombCenter(ell, at({2, 1}), false));
    EXPECT_TRUE(QMapPickUtil::IsMatchBombCenter(four, at({2, 0}), true)) << "the upper middle of an even run";
}

}  // namespace
