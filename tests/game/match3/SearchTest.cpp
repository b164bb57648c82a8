/*
 * Checks swapping, the possible-move test, the shuffle and the hint search on boards drawn as
 * text. Many tests dump the board before and after a call, because the searches must leave it as
 * they found it. Two slow reference functions try each allowed swap on a live board, look for a
 * match and swap back; the board's own searches must give the same answers on random layouts. For
 * hints this covers the order of the list and the number of random draws too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "BoardFixture.h"
#include "base/Random.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"

namespace {

using match3test::Dump;
using match3test::MakeBoard;
using Key = QEraseElement::CommonIntKey;

// Six colours and no swap that makes a three or a square.
const std::vector<std::string> kNoMove{
    "AAFEFCD", "FBBEDAE", "EFBFCCF", "CCEFABB", "CAAEDBD", "FEFDFCF", "ABECFCD",
};
// No colour three times: no arrangement ever has a move.
const std::vector<std::string> kNeverAMove{"ABC", "DEF", "ABC"};

// Reports a bounce that is always playing and no swap animation, so a refused swap can be put down
// to the bounce alone.
class BouncingView : public QEraseElementView {
public:
    bool isPlaySwapAnimation() const override { return false; }
    bool isPlayBounceAnimation() const override { return true; }
};

class Match3ModelSearch : public ::testing::Test {
protected:
    void SetUp() override {
        match3test::LoadSearchTables();
        QEraseRandom::SetSeed(11);
        // The board's draws and this shared generator are separate sources, so each needs its own
        // seed.
        base::Random::Shared().Seed(5);
    }

    // Equal sets before and after a shuffle show that the same pieces were moved about, with none
    // lost or made anew. A multiset also shows an id that turns up twice.
    static std::multiset<int> Ids(const QEraseMap& map) {
        std::multiset<int> ids;
        for (int x = 0; x < map.width(); ++x)
            for (int y = 0; y < map.height(); ++y)
                if (auto e = map.GetElement({x, y}, QElementLayer::OBJECT)) ids.insert(e->id());
        return ids;
    }
    static bool AnyReadyMatch(const QEraseMap& map) {
        for (int x = 0; x < map.width(); ++x)
            for (int y = 0; y < map.height(); ++y)
                if (QPatternUtil::FindEasyPattern(map, {x, y}, true)) return true;
        return false;
    }
};

TEST_F(Match3ModelSearch, SwapTest) {
    // The lock chain l lies on the B at (1, 1) and the stone is at (2, 0). The squares (2, 1), (3,
    // 1) and (3, 0) are empty.
    auto map = MakeBoard({"AB..", "CDs."}, {".l..", "...."});
    BouncingView bouncing;
    EXPECT_TRUE(map->CanSwap({0, 0}, {1, 0}));
    EXPECT_FALSE(map->CanSwap({1, 0}, {1, 1})) << "a lock chain holds the piece";
    EXPECT_FALSE(map->CanSwap({0, 1}, {1, 1}));
    EXPECT_FALSE(map->CanSwap({2, 1}, {3, 1})) << "two empty squares";
    EXPECT_TRUE(map->CanSwap({1, 0}, {2, 1})) << "adjacency is the caller's business";
    EXPECT_FALSE(map->CanSwap({0, 0}, {-1, 0})) << "outside the area";
    EXPECT_FALSE(map->CanSwap({1, 0}, {2, 0})) << "a stone does not swap";

    auto piece = map->GetElement({0, 0}, QElementLayer::OBJECT);
    piece->view = &bouncing;
    EXPECT_FALSE(map->CanSwap({0, 0}, {1, 0}));
    // Asked from both ends, as the busy piece must stop the swap whether it is the first or the
    // second square.
    EXPECT_FALSE(map->CanSwap({1, 0}, {0, 0}));
    // Each state is undone before the next one is set, so every refusal below has a single cause.
    piece->view = nullptr;
    piece->SetCommonValue(Key::FALLING, 1);
    EXPECT_FALSE(map->CanSwap({1, 0}, {0, 0}));
    piece->SetCommonValue(Key::FALLING, 0);
    piece->SetCommonValue(Key::MATCHING, 1);
    EXPECT_FALSE(map->CanSwap({1, 0}, {0, 0}));
    piece->SetCommonValue(Key::MATCHING, 0);
    piece->dropInfo().AddDrop({0, 1}, {0, 0}, 0, QEraseDropType::NORMAL);
    EXPECT_FALSE(map->CanSwap({1, 0}, {0, 0}));
    piece->dropInfo().Clear();
    // This count belongs to the square and not to the piece, which is free again by now.
    map->GetCell({0, 0})->SetBlockCount(1);
    EXPECT_FALSE(map->CanSwap({1, 0}, {0, 0}));
}

TEST_F(Match3ModelSearch, SwapMovesEveryUpperLayerAndTwiceRestores) {
    auto map = MakeBoard({"AB"}, {"j."});
    const std::string before = Dump(*map);
    map->SwapElement({0, 0}, {1, 0});
    EXPECT_EQ(map->GetElement({1, 0}, QElementLayer::JELLY)->name(), QElementName::JELLY_L1);
    EXPECT_EQ(map->GetElement({1, 0}, QElementLayer::OBJECT)->coordinate(), QCoordinate(1, 0));
    EXPECT_EQ(map->GetElement({0, 0}, QElementLayer::OBJECT)->name(), QElementName::NORMAL_B);
    map->SwapElement({0, 0}, {1, 0});
    EXPECT_EQ(Dump(*map), before);
}

TEST_F(Match3ModelSearch, SwapCarriesTheSquaresFlagsBothWays) {
    auto map = MakeBoard({"AB."}, {"l.."});
    auto flags = [&](int x) {
        const QEraseCell& cell = *map->GetCell({x, 0});
        return std::tuple(cell.canSwap(), cell.canShuffle(), cell.isFrozen(), cell.needEraseTimes());
    };
    const auto locked = flags(0);
    const auto plain = flags(1);
    const auto empty = flags(2);
    // If both squares had the same flags, the checks below would pass even when the flags stayed
    // behind.
    ASSERT_NE(locked, plain);
    map->SwapElement({0, 0}, {1, 0});
    EXPECT_EQ(flags(1), locked) << "the lock chain's flags go with it";
    EXPECT_EQ(flags(0), plain);
    EXPECT_EQ(map->GetElement({1, 0}, QElementLayer::LOCK_CHAIN)->currentCell(), map->GetCell({1, 0}));
    // An empty square takes the other's stack whole, and the other is left empty.
    map->SwapElement({1, 0}, {2, 0});
    EXPECT_EQ(flags(2), locked);
    EXPECT_EQ(flags(1), empty);
    // Undone in reverse order: the locked stack goes from x = 2 back to 1, then from 1 to 0.
    map->SwapElement({1, 0}, {2, 0});
    map->SwapElement({0, 0}, {1, 0});
    EXPECT_EQ(flags(0), locked);
    EXPECT_EQ(flags(1), plain);
    EXPECT_EQ(flags(2), empty);
}

TEST_F(Match3ModelSearch, PossibleMoves) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool move;
    };
    // In the second board, swapping the two pieces of the middle row gives a column of A and a
    // column of B. In the third, the A at (1, 0) moves up into the gap between two others. The c
    // can be double-tapped without any swap, and h and v count as a move together although they
    // form no match.
    const std::vector<Case> cases{
        {"no swap makes a match", kNoMove, false},
        {"a swap makes a three", {"AB", "BA", "AB"}, true},
        {"a swap into an empty square makes a three", {"A.A", "BAC"}, true},
        {"a swap makes a square", {"AAD", "BCA"}, true},
        {"only a colour piece to double-tap", {"ABC", "DcE"}, true},
        {"only two lines to swap together", {"AhB", "CvD"}, true},
        {"a board of one square", {"A"}, false},
    };
    for (const auto& c : cases) {
        auto map = MakeBoard(c.rows);
        const std::string before = Dump(*map);
        EXPECT_EQ(map->HasPossibleMove(), c.move) << c.what;
        EXPECT_EQ(Dump(*map), before) << c.what;
    }
}

TEST_F(Match3ModelSearch, ShuffleGivesAMoveWithoutAReadyMatchOverManySeeds) {
    for (int seed = 1; seed <= 200; ++seed) {
        auto map = MakeBoard(kNoMove);
        const auto ids = Ids(*map);
        QEraseRandom::SetSeed(seed);
        // This layout has no move, so the shuffle has to act even without being forced, and true
        // reports that it did.
        ASSERT_TRUE(map->CheckAndShuffle(false)) << "seed " << seed;
        EXPECT_TRUE(map->HasPossibleMove()) << "seed " << seed;
        EXPECT_FALSE(AnyReadyMatch(*map)) << "seed " << seed;
        EXPECT_EQ(Ids(*map), ids) << "seed " << seed;
        // Every piece knows where it lies.
        for (int x = 0; x < map->width(); ++x)
            for (int y = 0; y < map->height(); ++y)
                EXPECT_EQ(map->GetElement({x, y}, QElementLayer::OBJECT)->coordinate(), QCoordinate(x, y));
    }
}

TEST_F(Match3ModelSearch, ShuffleLeavesABoardWithAMoveAloneUnlessForced) {
    auto map = MakeBoard({"AB", "BA", "AB"});
    const std::string before = Dump(*map);
    // False means here that no shuffle took place. The next test gets false as well, but from a
    // forced shuffle that gave up, so the result alone does not tell the two apart.
    EXPECT_FALSE(map->CheckAndShuffle(false));
    EXPECT_EQ(Dump(*map), before);
}

TEST_F(Match3ModelSearch, ShuffleGivesUpAfterFiftyOneRoundsAndRestores) {
    // A, B and C occur twice and D, E and F once, so no order of the pieces can make a three. The
    // locked centre lets the dump show that covers are restored too.
    auto map = MakeBoard(kNeverAMove, {"...", ".l.", "..."});
    const std::string before = Dump(*map);
    match3test::ErrorCapture errors;
    EXPECT_FALSE(map->CheckAndShuffle(true));
    EXPECT_EQ(Dump(*map), before);
    EXPECT_EQ(errors.lines, std::vector<std::string>{"shuffleRound = 51"});
}

TEST_F(Match3ModelSearch, HintOfAPlainThreeListsTheMoveAndTheOtherPieces) {
    // The B at (1, 1) moves down into the row of B: from (1, 1), to (1, 0).
    auto map = MakeBoard({"CBD", "BAB"});
    const std::string before = Dump(*map);
    auto moves = map->GetAllHintMoves();
    EXPECT_EQ(Dump(*map), before);
    // Found once from each of its two cells.
    ASSERT_EQ(moves.size(), 2u);
    for (const auto& move : moves) {
        EXPECT_EQ(move->patternName, PatternName::THREE);
        EXPECT_EQ(move->from, QCoordinate(1, 1));
        EXPECT_EQ(move->to, QCoordinate(1, 0));
        std::vector<QCoordinate> cos = move->cos;
        // The order of the squares may depend on the cell the move was found from, so they are
        // sorted. All lie in the row y = 0, which makes x enough as a key.
        std::sort(cos.begin(), cos.end(), [](QCoordinate a, QCoordinate b) { return a.x < b.x; });
        EXPECT_EQ(cos, (std::vector<QCoordinate>{{0, 0}, {1, 0}, {2, 0}}));
    }
}

TEST_F(Match3ModelSearch, CombinationBeatsFiveLineAndDoubleTapHasOneCell) {
    // A five-line waits at the top row; two lines side by side combine at the bottom.
    auto map = MakeBoard({"AABAA", "CDAEF", "hvCDE"});
    const std::string before = Dump(*map);
    auto moves = map->GetAllHintMoves();
    EXPECT_EQ(Dump(*map), before);
    auto best = map->GetOneMoveInPosibleMove(moves, nullptr);
    ASSERT_TRUE(best);
    // NONE marks a move that rests on no pattern, either a combination or a double tap; the number
    // of squares, two or one, tells them apart.
    EXPECT_EQ(best->patternName, PatternName::NONE);
    EXPECT_GE(best->weight, 10000);
    EXPECT_EQ(best->cos.size(), 2u);
    bool sawFive = std::any_of(moves.begin(), moves.end(), [](const auto& m) {
        return m->patternName == PatternName::FIVE_ONE_LINE && m->weight == 6000;
    });
    EXPECT_TRUE(sawFive);

    auto tap = MakeBoard({"ABC", "DcE"});
    auto tapMoves = tap->GetAllHintMoves();
    ASSERT_EQ(tapMoves.size(), 1u);
    auto hint = tap->GetOneMoveInPosibleMove(tapMoves, nullptr);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->cos, std::vector<QCoordinate>{QCoordinate(1, 0)});
    EXPECT_EQ(hint->weight, 0);
}

TEST_F(Match3ModelSearch, HintNextToATargetWinsTheTie) {
    // Two plain threes; only the one beside the biscuit reaches the level's BISCUIT target.
    auto map = MakeBoard({"ABA..", "BAB..", ".....", "CDCk.", "DCD.."});
    // The page supplies the level's target, while the hints are looked for on the map drawn above.
    QEraseMapData page = match3test::RecordOf({"AB", "BA"});
    page.targets.push_back({"BISCUIT", 1, false});
    QEraseRuntimeData runtime(1, {page}, std::nullopt, nullptr, QGameMode::NORMAL, false);
    runtime.LoadPage(0, *map);
    // Were the two threes equal in weight, the choice could change with the seed. The same answer
    // for ten seeds shows that the target decides it.
    for (int seed = 0; seed < 10; ++seed) {
        base::Random::Shared().Seed(static_cast<std::uint32_t>(seed));
        auto moves = map->GetAllHintMoves();
        auto best = map->GetOneMoveInPosibleMove(moves, &runtime);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->weight, 1010);
        EXPECT_EQ(best->to, QCoordinate(1, 1)) << "the C row beside the biscuit";
    }
}

}  // namespace

namespace {

// The hint search as the rules state it, swap by swap on the live board, for comparison.
std::vector<HintMove> HintsBySwapping(QEraseMap& map) {
    std::vector<HintMove> moves;
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            const QCoordinate co(x, y);
            const QEraseCell* cell = map.GetCell(co);
            if (cell != nullptr && cell->MsgTarget("double_tap", 0) != nullptr)
                moves.push_back({PatternName::NONE, co, co, {co}, 0});
            for (QDirection dir : QEraseDefine::ALL_DIRS) {
                const QCoordinate t = co + dir;
                if (!map.IsInArea(t) || !map.CanSwap(co, t)) continue;
                // The pointers are taken before the swap and stay with the pieces while these
                // change places. GetElementOrEmpty supplies an element for an empty square as
                // well, so the group strings can be read for both.
                std::array<QEraseElement*, 2> pq{map.GetElementOrEmpty(co, QElementLayer::OBJECT).get(),
                                                 map.GetElementOrEmpty(t, QElementLayer::OBJECT).get()};
                const bool combination = QSwapOverUtil::GetActionName(pq[0]->GetGroupString(),
                                                                      pq[1]->GetGroupString()) != "Default";
                map.SwapElement(co, t);
                auto pattern = QPatternUtil::FindOneErasePattern(map, std::span<QEraseElement* const>(pq));
                // The pattern holds squares of the swapped board. Keeping the pieces instead lets
                // coordinate() give their places after the swap is undone, which is where a hint
                // has to point.
                std::vector<QEraseElement*> pieces;
                if (pattern)
                    for (QCoordinate at : pattern->elements)
                        pieces.push_back(map.GetElement(at, QElementLayer::OBJECT).get());
                map.SwapElement(co, t);
                if (pattern) {
                    // Take B at (0, 0), (2, 0) and (1, 1), moved down to (1, 0). With co = (1, 1)
                    // and t = (1, 0), the pieces are back at (0, 0), (1, 1) and (2, 0). co is
                    // among them and becomes from; t is not, so it is added as to, and from is
                    // taken out. That leaves the three squares of the finished row.
                    HintMove hint;
                    hint.patternName = pattern->name;
                    for (auto* e : pieces) hint.cos.push_back(e->coordinate());
                    auto has = [&](QCoordinate c) {
                        return std::find(hint.cos.begin(), hint.cos.end(), c) != hint.cos.end();
                    };
                    auto erase = [&](QCoordinate c) {
                        auto it = std::find(hint.cos.begin(), hint.cos.end(), c);
                        if (it != hint.cos.end()) hint.cos.erase(it);
                    };
                    if (has(co))
                        hint.from = co;
                    else {
                        hint.cos.push_back(co);
                        hint.to = co;
                    }
                    if (has(t)) {
                        // If both swapped pieces belong to the match, this replaces the from set
                        // above, and to is left unassigned.
                        hint.from = t;
                        erase(t);
                    } else {
                        hint.cos.push_back(t);
                        hint.to = t;
                        erase(hint.from);
                    }
                    moves.push_back(hint);
                }
                // A swap that makes a match and also combines the two pieces gives two hints.
                if (combination) moves.push_back({PatternName::NONE, co, t, {co, t}, 0});
            }
        }
    }
    return moves;
}

// The possible-move test as the rules state it, for comparison.
bool HasMoveBySwapping(QEraseMap& map) {
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            const QCoordinate co(x, y);
            const QEraseCell* cell = map.GetCell(co);
            if (cell == nullptr) continue;
            if (cell->MsgTarget("double_tap", 0) != nullptr) return true;
            for (QDirection dir : QEraseDefine::ALL_DIRS) {
                const QCoordinate t = co + dir;
                if (!map.IsInArea(t) || !map.CanSwap(co, t)) continue;
                if (QSwapOverUtil::GetActionName(
                        map.GetElementOrEmpty(co, QElementLayer::OBJECT)->GetGroupString(),
                        map.GetElementOrEmpty(t, QElementLayer::OBJECT)->GetGroupString()) != "Default")
                    return true;
                map.SwapElement(co, t);
                const bool match = QPatternUtil::FindEasyPattern(map, co, true) ||
                                   QPatternUtil::FindEasyPattern(map, t, true);
                // Swapped back before the result is used, so the board is whole again on the early
                // return too.
                map.SwapElement(co, t);
                if (match) return true;
            }
        }
    }
    return false;
}

// Turns a hint into text so that a failed comparison is readable. The order of the squares counts,
// and the weight is left out.
std::string Describe(const HintMove& m) {
    std::string out =
        fmt::format("{} {}->{} [", static_cast<int>(m.patternName), m.from.ToString(), m.to.ToString());
    for (QCoordinate c : m.cos) out += c.ToString();
    return out + "]";
}

TEST_F(Match3ModelSearch, HintSearchEqualsSwappingOnTheBoardDrawForDraw) {
    // Repeated letters set the odds: each of A to D has 3 chances in 17, E and each special piece
    // 1. Of the covers, 10 in 14 are dots, which leave the square bare.
    const char pieces[] = "AAABBBCCCDDDEahvbc";
    const char covers[] = "..........jilf";
    for (int seed = 0; seed < 40; ++seed) {
        base::Random layout(static_cast<std::uint32_t>(seed));
        std::vector<std::string> rows(11, std::string(9, '.')), over(11, std::string(9, '.'));
        for (auto& row : rows)
            for (char& c : row) c = pieces[layout.Range(0, static_cast<int>(sizeof(pieces) - 1))];
        for (auto& row : over)
            for (char& c : row) c = covers[layout.Range(0, static_cast<int>(sizeof(covers) - 1))];
        // Every other board starts without a ready match, as a level does, so that the searches
        // decide most swaps by the quick probe alone.
        auto at = [&](int x, int y) {
            return rows[static_cast<std::size_t>(10 - y)][static_cast<std::size_t>(x)];
        };
        // Looks only left and down, at squares the loop below has already settled, since it goes
        // through x and then y upwards. A later change therefore cannot spoil an earlier square.
        // The three tests rule out at most one colour each, so at least two of the five remain and
        // the redrawing can end.
        auto ready = [&](int x, int y) {
            char c = at(x, y);
            return (x >= 2 && at(x - 1, y) == c && at(x - 2, y) == c) ||
                   (y >= 2 && at(x, y - 1) == c && at(x, y - 2) == c) ||
                   (x >= 1 && y >= 1 && at(x - 1, y) == c && at(x, y - 1) == c && at(x - 1, y - 1) == c);
        };
        if (seed % 2 == 1)
            for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 11; ++y)
                    while (ready(x, y))
                        rows[static_cast<std::size_t>(10 - y)][static_cast<std::size_t>(x)] =
                            "ABCDE"[layout.Range(0, 5)];
        auto fast = MakeBoard(rows, over);
        auto slow = MakeBoard(rows, over);
        // Landed and swapped marks steer the centre and with it the board's draws.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 11; ++y) {
                // Drawn once per square, outside the loop over the boards, so both get the same
                // mark. Two values in six set one.
                int mark = layout.Range(0, 6);
                for (auto* map : {fast.get(), slow.get()})
                    if (auto e = map->GetElement({x, y}, QElementLayer::OBJECT)) {
                        if (mark == 0) e->SetCommonValue(Key::FALL_ENDED, 1);
                        if (mark == 1) e->SetCommonValue(Key::OPERATED, 1);
                    }
            }
        const std::string before = Dump(*fast);
        QEraseRandom::SetSeed(seed);
        auto found = fast->GetAllHintMoves();
        // One more draw from each side shows whether both searches used up the same number of
        // draws from the same seed.
        const int nextFast = QEraseRandom::Range(0, 1 << 30);
        QEraseRandom::SetSeed(seed);
        auto expected = HintsBySwapping(*slow);
        const int nextSlow = QEraseRandom::Range(0, 1 << 30);

        EXPECT_EQ(Dump(*fast), before) << "seed " << seed;
        EXPECT_EQ(nextFast, nextSlow) << "the board's draws differ, seed " << seed;
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(found.size(), expected.size()) << "seed " << seed;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(Describe(*found[i]), Describe(expected[i])) << "seed " << seed;
    }
}

TEST_F(Match3ModelSearch, PossibleMoveEqualsSwappingOnTheBoard) {
    // Six colours, empty squares, stones and covers: about a third of these boards have no move.
    const char pieces[] = "ABCDEF...s";
    const char covers[] = "........jilf";
    int withMove = 0;
    for (int seed = 0; seed < 200; ++seed) {
        base::Random layout(static_cast<std::uint32_t>(seed));
        std::vector<std::string> rows(7, std::string(6, '.')), over(7, std::string(6, '.'));
        for (auto& row : rows)
            for (char& c : row) c = pieces[layout.Range(0, static_cast<int>(sizeof(pieces) - 1))];
        for (auto& row : over)
            for (char& c : row) c = covers[layout.Range(0, static_cast<int>(sizeof(covers) - 1))];
        auto fast = MakeBoard(rows, over);
        auto slow = MakeBoard(rows, over);
        const std::string before = Dump(*fast);
        const bool expected = HasMoveBySwapping(*slow);
        EXPECT_EQ(fast->HasPossibleMove(), expected) << "seed " << seed;
        EXPECT_EQ(Dump(*fast), before) << "seed " << seed;
        withMove += expected ? 1 : 0;
    }
    // Both answers are well represented, or the comparison would prove little.
    EXPECT_GT(withMove, 40);
    EXPECT_LT(withMove, 160);
}

}  // namespace
