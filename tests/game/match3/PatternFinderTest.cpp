/*
 * Draws small boards as rows of letters and checks which matches the search reports: their names,
 * sizes, order and centre, and the turn marks left on the pieces. MakeBoard takes rows from the
 * top down while squares count y from the bottom, so the last string is y = 0; a second list lays
 * covers over the same squares. FindErasePatterns searches the whole area for std::nullopt, or
 * from a span of given pieces. The turn counter and the random seed are static state that outlives
 * a test, so the fixture reseeds and the wrap test puts the counter back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QPatternUtil.h"

namespace {

using match3test::MakeBoard;
using Key = QEraseElement::CommonIntKey;

class Match3ModelPatternFinder : public ::testing::Test {
protected:
    void SetUp() override {
        match3test::LoadSearchTables();
        QEraseRandom::SetSeed(7);
    }

    // Keeps the order and the duplicates of the search, so comparing two lists also checks which
    // match came first.
    static std::vector<PatternName> Names(const std::vector<QErasePattern>& found) {
        std::vector<PatternName> names;
        for (const auto& p : found) names.push_back(p.name);
        return names;
    }
};

// names[i] and sizes[i] describe the same match, and both lists are empty where no match is
// expected.
struct ShapeCase {
    const char* what;
    std::vector<std::string> rows;
    std::vector<PatternName> names;  // in the order found
    std::vector<std::size_t> sizes;
};

TEST_F(Match3ModelPatternFinder, ShapesByTemplatePriority) {
    using P = PatternName;
    // A size counts each square once. The five with a column of three at its end has 5 + 3 - 1 = 7
    // squares, as they share the corner; the square with a piece below it has 4 + 1 = 5, since two
    // of that column's three pieces already belong to the square.
    const std::vector<ShapeCase> cases{
        {"five in a row", {"AAAAA"}, {P::FIVE_ONE_LINE}, {5}},
        {"five with a perpendicular three at its end grows, keeping its name",
         {"A....", "A....", "AAAAA"},
         {P::FIVE_ONE_LINE},
         {7}},
        {"plus with arms of one", {".A.", "AAA", ".A."}, {P::CROSS_STYLE}, {5}},
        {"L", {"A..", "A..", "AAA"}, {P::L_STYLE}, {5}},
        {"T", {"AAA", ".A.", ".A."}, {P::T_STYLE}, {5}},
        {"vertical four", {"A", "A", "A", "A"}, {P::FOUR_ONE_LINE_V}, {4}},
        {"horizontal four", {"AAAA"}, {P::FOUR_ONE_LINE_H}, {4}},
        {"square", {"AA", "AA"}, {P::SQUARE}, {4}},
        {"square grows by the three its side piece makes", {"AA.", "AA.", ".A."}, {P::SQUARE}, {5}},
        {"two threes of different colours", {"AAA", "BBB"}, {P::THREE, P::THREE}, {3, 3}},
        {"a normal special joins its colour", {"AaA"}, {P::THREE}, {3}},
        {"two in a row and a bent three make nothing", {"AA..", "...B", "..BB"}, {}, {}},
    };
    for (const auto& c : cases) {
        auto map = MakeBoard(c.rows);
        auto found = QPatternUtil::FindErasePatterns(*map, std::nullopt);
        EXPECT_EQ(Names(found), c.names) << c.what;
        std::vector<std::size_t> sizes;
        for (const auto& p : found) sizes.push_back(p.elements.size());
        EXPECT_EQ(sizes, c.sizes) << c.what;
        // The pieces of the last match carry the current turn, so a second look takes nothing.
        if (!found.empty()) {
            for (QCoordinate co : found.back().elements) {
                EXPECT_TRUE(QPatternUtil::IsCheckTurnMatch(*map->GetElement(co, QElementLayer::OBJECT))) << c.what;
            }
        }
    }
}

TEST_F(Match3ModelPatternFinder, FrozenFallingAndMatchingPiecesBreakARun) {
    // The cover i freezes the piece at x = 3, so the four pieces count as a run of three.
    auto map = MakeBoard({"AAAA"}, {"...i"});
    auto found = QPatternUtil::FindErasePatterns(*map, std::nullopt);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, PatternName::THREE);

    // With the piece at x = 1 falling and x = 3 still frozen, x = 0 and x = 2 stand alone and no
    // run is left.
    map->GetElement({1, 0}, QElementLayer::OBJECT)->SetCommonValue(Key::FALLING, 1);
    EXPECT_TRUE(QPatternUtil::FindErasePatterns(*map, std::nullopt).empty());
}

TEST_F(Match3ModelPatternFinder, BestMatchRanksFourLinesAboveShapes) {
    // An L of one colour and a four of another: the search finds the L first, the best is the four.
    auto map = MakeBoard({"BBBB.", "A....", "A....", "AAA.."});
    auto found = QPatternUtil::FindErasePatterns(*map, std::nullopt);
    EXPECT_EQ(Names(found), (std::vector<PatternName>{PatternName::L_STYLE, PatternName::FOUR_ONE_LINE_H}));
    auto best = QPatternUtil::FindOneErasePattern(*map, std::nullopt);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->name, PatternName::FOUR_ONE_LINE_H);
    EXPECT_FALSE(QPatternUtil::FindOneErasePattern(*MakeBoard({"AB"}), std::nullopt));
}

TEST_F(Match3ModelPatternFinder, CentreIsTheSwappedPieceThenALandedUncoveredOne) {
    auto map = MakeBoard({"AAAA"}, {"j.j."});
    auto piece = [&](int x) { return map->GetElement({x, 0}, QElementLayer::OBJECT); };

    // Both swapped pieces in the match: the later one in set order wins.
    piece(1)->SetCommonValue(Key::OPERATED, 1);
    piece(3)->SetCommonValue(Key::OPERATED, 1);
    auto found = QPatternUtil::FindErasePatterns(*map, std::nullopt);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].center, QCoordinate(3, 0));

    // A landed piece under jelly gives way to an uncovered piece of the match.
    piece(1)->SetCommonValue(Key::OPERATED, 0);
    piece(3)->SetCommonValue(Key::OPERATED, 0);
    piece(0)->SetCommonValue(Key::FALL_ENDED, 1);
    // Either uncovered piece may be the centre, so several seeds are tried; none of them may pick
    // the jelly squares 0 and 2.
    for (int seed = 0; seed < 20; ++seed) {
        QEraseRandom::SetSeed(seed);
        found = QPatternUtil::FindErasePatterns(*map, std::nullopt);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(found[0].center == QCoordinate(1, 0) || found[0].center == QCoordinate(3, 0));
    }

    // Every piece covered: the landed piece.
    auto covered = MakeBoard({"AAA"}, {"jjj"});
    covered->GetElement({2, 0}, QElementLayer::OBJECT)->SetCommonValue(Key::FALL_ENDED, 1);
    found = QPatternUtil::FindErasePatterns(*covered, std::nullopt);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].center, QCoordinate(2, 0));
}

TEST_F(Match3ModelPatternFinder, SearchFromGivenPiecesOnly) {
    auto map = MakeBoard({"AAA.", "....", "BBB."});
    QEraseElement* base = map->GetElement({0, 2}, QElementLayer::OBJECT).get();
    std::array<QEraseElement*, 1> given{base};
    auto found = QPatternUtil::FindErasePatterns(*map, std::span<QEraseElement* const>(given));
    ASSERT_EQ(found.size(), 1u);
    // y = 2 is the A row. The B row at y = 0 is a ready match as well, but it holds none of the
    // given pieces and so is not reported.
    EXPECT_EQ(found[0].elements.front().y, 2);
}

TEST_F(Match3ModelPatternFinder, FloodStopsAfterTwoHundredPops) {
    // A staircase of 230 pieces: every pop takes one step, so the flood ends before the top.
    constexpr int steps = 115;
    // The extra row and column make room for the last step: i = 114 fills (114, 114) and (115,
    // 114). Step i lands in rows[115 - i], which is y = i, so the stairs climb from (0, 0) to the
    // right.
    std::vector<std::string> rows(steps + 1, std::string(steps + 1, '.'));
    for (int i = 0; i < steps; ++i) {
        rows[static_cast<std::size_t>(steps - i)][static_cast<std::size_t>(i)] = 'A';
        rows[static_cast<std::size_t>(steps - i)][static_cast<std::size_t>(i + 1)] = 'A';
    }
    auto map = MakeBoard(rows);
    QPatternUtil::IncreateTurn();
    auto group = QPatternUtil::FindLinkedElements(*map, map->GetElement({0, 0}, QElementLayer::OBJECT).get());
    ASSERT_TRUE(group);
    // The bounds leave some room around 200, because neighbours taken up before the pops run out
    // may count too.
    EXPECT_GE(group->size(), 190u);
    EXPECT_LT(group->size(), 2u * steps);
    // The pieces left out form groups of their own in a whole-area search.
    EXPECT_GT(QPatternUtil::FindLinkedElements(*map, std::nullopt).size(), 1u);
}

TEST_F(Match3ModelPatternFinder, CheckTurnNeverWrapsToTheNewElementMark) {
    EXPECT_EQ(QPatternUtil::NextCheckTurn(1), 2);
    EXPECT_EQ(QPatternUtil::NextCheckTurn(INT32_MAX - 1), INT32_MAX);
    // Adding one to INT32_MAX would overflow a signed int, which C++ leaves undefined, so the last
    // turn needs its own way back to 1.
    EXPECT_EQ(QPatternUtil::NextCheckTurn(INT32_MAX), 1) << "0 is what every new element carries";
}

TEST_F(Match3ModelPatternFinder, QuickProbe) {
    auto map = MakeBoard({"AAs.", "AB.A", "A.AB"}, {"....", "...i", "...."});
    EXPECT_EQ(QPatternUtil::FindEasyPattern(*map, {0, 0}, true)->name, PatternName::THREE);
    EXPECT_FALSE(QPatternUtil::FindEasyPattern(*map, {1, 0}, true)) << "empty square";
    EXPECT_FALSE(QPatternUtil::FindEasyPattern(*map, {2, 2}, true)) << "a stone cannot match";
    EXPECT_FALSE(QPatternUtil::FindEasyPattern(*map, {3, 1}, true)) << "frozen";
    // A square of the colour through the probed piece.
    auto square = MakeBoard({"AA", "AA"});
    auto p = QPatternUtil::FindEasyPattern(*square, {1, 1}, true);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, PatternName::SQUARE);
    EXPECT_EQ(p->elements, (std::vector<QCoordinate>{{1, 1}, {0, 1}, {0, 0}, {1, 0}}));

    // The probe ignores turns and marks and changes nothing.
    const int turn = QPatternUtil::CheckTurn();
    // The mark is on the middle piece of the A column, so a probe that heeded it would find no
    // three.
    map->GetElement({0, 1}, QElementLayer::OBJECT)->SetCommonValue(Key::MATCHING, 1);
    EXPECT_TRUE(QPatternUtil::FindEasyPattern(*map, {0, 0}, true));
    EXPECT_EQ(QPatternUtil::CheckTurn(), turn);
}

// After INT32_MAX turns the counter comes round to 1, never to the 0 that new pieces carry: a match
// found right after the wrap still takes in a piece that has never been visited.
TEST_F(Match3ModelPatternFinder, TheCheckTurnWrapsPastTheNewPiecesMark) {
    const int saved = QPatternUtil::CheckTurn();
    QPatternUtil::SetCheckTurn(INT32_MAX);
    QPatternUtil::IncreateTurn();
    EXPECT_EQ(QPatternUtil::CheckTurn(), 1);
    // Back to the last turn, so that the search itself meets the wrap while the three new pieces
    // still carry 0.
    QPatternUtil::SetCheckTurn(INT32_MAX);
    auto map = MakeBoard({"AAA"});
    auto patterns = QPatternUtil::FindErasePatterns(*map, std::nullopt);
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].elements.size(), 3u);
    QPatternUtil::SetCheckTurn(saved);
}

TEST_F(Match3ModelPatternFinder, BlastPaths) {
    struct Case {
        QCoordinate target;
        std::vector<QCoordinate> blocking;
        bool blocked;
    };
    // Each path starts at (2, 2). A stone on the start or the target does not block, but one
    // between them on a straight line does. For the diagonal step to (3, 3) one corner stone
    // leaves a way and two close it. This is no search for any open way round: one stone at (2, 3)
    // blocks (3, 4), though (3, 2) and (3, 3) are free.
    const std::vector<Case> cases{
        {{2, 2}, {{2, 2}}, false},
        {{2, 5}, {{2, 4}}, true},
        {{2, 5}, {{2, 5}}, false},
        {{2, 0}, {{2, 1}}, true},
        {{3, 3}, {{2, 3}}, false},
        {{3, 3}, {{2, 3}, {3, 2}}, true},
        {{1, 1}, {{2, 1}, {1, 2}}, true},
        {{4, 4}, {{3, 3}}, true},
        {{5, 4}, {{3, 3}, {4, 3}, {3, 2}, {4, 2}}, false},
        {{3, 4}, {{2, 3}}, true},
        {{0, 3}, {{1, 3}}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows(7, std::string(7, '.'));
        // rows[0] is the top, y = 6, so a stone at (2, 4) goes into rows[2][2].
        for (QCoordinate b : c.blocking)
            rows[static_cast<std::size_t>(6 - b.y)][static_cast<std::size_t>(b.x)] = 's';
        auto map = MakeBoard(rows);
        EXPECT_EQ(QPatternUtil::isExploreBlocked({2, 2}, c.target, *map), c.blocked)
            << "to " << c.target.ToString() << " first block " << c.blocking.front().ToString();
    }
}

}  // namespace
