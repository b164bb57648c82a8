#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>

#include "RulesFixture.h"
#include "base/Random.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"

namespace {

using match3test::Play;
using match3test::Replace;
using SwapType = QEraseMsgResponse::SwapType;
using Key = QEraseElement::CommonIntKey;
using N = QElementName;

// Six colours in staggered rows: no swap of two plain pieces makes a match.
const std::vector<std::string> kNoMatch{"ABCDEF", "CDEFAB", "EFABCD"};

class Match3RulesSwap : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadSwapTables(); }

    // What the swap segment does: the pieces change places, the matches they now make are found
    // and the swap table decides.
    static QEraseMsgResponse& Decide(Play& play, QCoordinate from, QCoordinate to, QEraseMsgResponse& rsp) {
        QEraseMap& map = *play.map;
        QEraseElementPtr ef = map.GetCell(from)->GetOrEmpty(QElementLayer::OBJECT);
        QEraseElementPtr et = map.GetCell(to)->GetOrEmpty(QElementLayer::OBJECT);
        map.SwapElement(from, to);
        std::array<QEraseElement*, 2> pieces{ef.get(), et.get()};
        auto patterns = QPatternUtil::FindErasePatterns(map, std::span<QEraseElement* const>(pieces));
        return QSwapOverUtil::DoSwap(ef, et, QPatternHelper::PatternMsgs(map, patterns), *play.flow, rsp);
    }

    static bool Erased(const QEraseMsgResponse& rsp, const QEraseElementPtr& e) {
        return std::find(rsp.erases().begin(), rsp.erases().end(), e) != rsp.erases().end();
    }
};

TEST_F(Match3RulesSwap, TheTableRowBelongsToTheMovedPiece) {
    struct Case {
        const char* from;
        const char* to;
        const char* action;
    };
    const Case cases[] = {
        {"normal", "normal", "Default"},
        {"normal", "line_h", "LineH"},
        {"line_h", "normal_special", "LineH"},
        {"line_h", "bomb", "LineBomb"},
        {"bomb", "square_erase", "SquareBomb"},
        {"square_erase", "bomb", "SquareBomb"},
        {"line_v", "square_erase", "SquareLineV"},
        {"square_erase", "line_v", "SquareLineV"},
        {"color_erase", "energy_bomb", "EraseColor"},
        {"color_erase", "coin", "Default"},
        {"coin", "color_erase", "Default"},
        {"coin", "line_h", "LineH"},
        {"line_h", "empty", "LineH"},
        {"empty", "bomb", "Bomb"},
        {"empty", "normal", "Default"},
        {"match_bomb", "line_h", "Default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSwapOverUtil::GetActionName(c.from, c.to), c.action) << c.from << " onto " << c.to;
}

TEST_F(Match3RulesSwap, AGroupWithoutAColumnSwapsByDefaultAndIsReportedOnce) {
    match3test::ErrorCapture errors;
    EXPECT_EQ(QSwapOverUtil::GetActionName("line_h", "match_bomb"), "Default");
    EXPECT_EQ(QSwapOverUtil::GetActionName("bomb", "match_bomb"), "Default");
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("ID_MATCH_BOMB"), std::string::npos) << errors.lines[0];
}

TEST_F(Match3RulesSwap, EachActionGivesItsVerdict) {
    struct Case {
        N from, to;
        const char* action;
        SwapType verdict;
        bool specialSwap;
        bool erasesBoth;
    };
    const Case cases[] = {
        {N::NORMAL_A, N::NORMAL_B, "Default", SwapType::INVAILD, false, false},
        {N::NORMAL_A, N::LINE_H, "LineH", SwapType::REVERSIBLE, false, false},
        {N::LINE_H, N::NORMAL_A, "LineH", SwapType::REVERSIBLE, false, false},
        {N::NORMAL_A, N::LINE_V, "LineV", SwapType::REVERSIBLE, false, false},
        {N::BOMB, N::NORMAL_SPECIAL_A, "Bomb", SwapType::REVERSIBLE, false, false},
        {N::NORMAL_A, N::SQUARE_ERASE, "SquareBase", SwapType::REVERSIBLE, false, false},
        {N::COLOR_ERASE, N::NORMAL_B, "EraseColor", SwapType::REVERSIBLE, false, false},
        {N::LINE_H, N::LINE_V, "LineCross", SwapType::IRREVERSIBLE, true, true},
        {N::LINE_V, N::LINE_V, "LineCross", SwapType::IRREVERSIBLE, true, true},
        {N::BOMB, N::LINE_H, "LineBomb", SwapType::IRREVERSIBLE, true, true},
        {N::LINE_V, N::COLOR_ERASE, "LineColor", SwapType::REVERSIBLE, true, true},
        {N::COLOR_ERASE, N::BOMB, "BombColor", SwapType::REVERSIBLE, true, true},
        {N::SQUARE_ERASE, N::COLOR_ERASE, "SquareColor", SwapType::IRREVERSIBLE, true, true},
        {N::BOMB, N::BOMB, "SuperBomb", SwapType::IRREVERSIBLE, true, true},
        {N::COLOR_ERASE, N::COLOR_ERASE, "FullScreen", SwapType::REVERSIBLE, true, true},
        {N::SQUARE_ERASE, N::LINE_H, "SquareLineH", SwapType::IRREVERSIBLE, true, true},
        {N::LINE_V, N::SQUARE_ERASE, "SquareLineV", SwapType::IRREVERSIBLE, true, true},
        {N::BOMB, N::SQUARE_ERASE, "SquareBomb", SwapType::IRREVERSIBLE, true, true},
        {N::SQUARE_ERASE, N::SQUARE_ERASE, "SuperSquare", SwapType::IRREVERSIBLE, true, true},
        {N::COIN, N::LINE_H, "LineH", SwapType::REVERSIBLE, false, false},
        {N::COIN, N::COLOR_ERASE, "Default", SwapType::INVAILD, false, false},
        {N::ENERGYBOMB_A, N::COLOR_ERASE, "EraseColor", SwapType::REVERSIBLE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(base::EnumName(c.from)) + " onto " + std::string(base::EnumName(c.to)));
        Play play(kNoMatch);
        play.Start();
        Replace(*play.map, {2, 1}, c.from);
        Replace(*play.map, {3, 1}, c.to);
        const QEraseElementPtr from = play.map->GetElement({2, 1}, QElementLayer::OBJECT);
        const QEraseElementPtr to = play.map->GetElement({3, 1}, QElementLayer::OBJECT);
        EXPECT_EQ(QSwapOverUtil::GetActionName(from->GetGroupString(), to->GetGroupString()), c.action);
        QEraseMsgResponse rsp;
        Decide(play, {2, 1}, {3, 1}, rsp);
        EXPECT_EQ(rsp.swapType(), c.verdict);
        EXPECT_EQ(rsp.isSpecialSwap(), c.specialSwap);
        if (c.erasesBoth) {
            EXPECT_TRUE(Erased(rsp, from) && Erased(rsp, to));
        }
        EXPECT_EQ(from->coordinate(), QCoordinate(3, 1)) << "the action runs with the pieces exchanged";
    }
}

TEST_F(Match3RulesSwap, APlainSwapCountsOnlyWithAMatch) {
    Play play({"BCDEF", "AABAC"});
    play.Start();
    QEraseMsgResponse rsp;
    Decide(play, {2, 0}, {3, 0}, rsp);
    EXPECT_EQ(rsp.swapType(), SwapType::REVERSIBLE);
    ASSERT_EQ(rsp.patterns().size(), 1u);
    EXPECT_EQ(rsp.patterns()[0]->msg, "three");
    EXPECT_FALSE(rsp.isSpecialSwap());
}

TEST_F(Match3RulesSwap, AColourPieceWithAPlainOneRecordsOneColourEraseAndNoMatch) {
    // The B moved next to two B would make a three; the colour erase takes all B instead.
    Play play({"CDEFA", "BBcBD"});
    play.Start();
    QEraseMsgResponse rsp;
    Decide(play, {2, 0}, {3, 0}, rsp);
    EXPECT_EQ(rsp.swapType(), SwapType::REVERSIBLE);
    EXPECT_TRUE(rsp.patterns().empty());
    ASSERT_EQ(rsp.MagicEraseDatas().size(), 1u);
    EXPECT_EQ(rsp.MagicEraseDatas()[0]->targetColor, 2);
    EXPECT_EQ(rsp.MagicEraseDatas()[0]->magic->name(), N::COLOR_ERASE);
    ASSERT_EQ(rsp.erases().size(), 1u);
    EXPECT_EQ(rsp.erases()[0]->name(), N::COLOR_ERASE);
}

TEST_F(Match3RulesSwap, AnUnknownActionIsLoggedAndUndoesTheSwap) {
    QTableManager::Instance().FindTable("m3_swap")->LoadTable(R"([{"id": "line_h", "normal": "Lineh"}])");
    Play play(kNoMatch);
    play.Start();
    Replace(*play.map, {2, 1}, N::LINE_H);
    match3test::ErrorCapture errors;
    QEraseMsgResponse rsp;
    Decide(play, {2, 1}, {3, 1}, rsp);
    EXPECT_EQ(rsp.swapType(), SwapType::INVAILD);
    EXPECT_TRUE(rsp.IsEmpty());
    EXPECT_EQ(errors.lines, std::vector<std::string>{"No swap action: Lineh"});
}

TEST_F(Match3RulesSwap, ACombinationLooksAheadOnlyWhenNeitherPieceWasReached) {
    // The look-ahead runs from the moved piece and then marks the other one as spent; a piece an
    // earlier chain reached already leaves both as they were. Two squares mark both themselves.
    struct Case {
        const char* what;
        N piece;
        bool fromBefore;
        bool toAfter;
    };
    const Case cases[] = {
        {"two lines, fresh", N::LINE_H, false, true},
        {"two lines, the moved one reached", N::LINE_H, true, false},
        {"two squares, fresh", N::SQUARE_ERASE, false, true},
        {"two squares, the moved one reached", N::SQUARE_ERASE, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play play(kNoMatch);
        play.Start();
        Replace(*play.map, {2, 1}, c.piece);
        Replace(*play.map, {3, 1}, c.piece);
        const QEraseElementPtr from = play.map->GetElement({2, 1}, QElementLayer::OBJECT);
        const QEraseElementPtr to = play.map->GetElement({3, 1}, QElementLayer::OBJECT);
        from->SetCommonValue(Key::IS_TRIGGERED, c.fromBefore ? 1 : 0);
        QEraseMsgResponse rsp;
        Decide(play, {2, 1}, {3, 1}, rsp);
        EXPECT_EQ(to->GetCommonValue(Key::IS_TRIGGERED) != 0, c.toAfter);
        if (c.piece == N::SQUARE_ERASE && !c.fromBefore) {
            EXPECT_NE(from->GetCommonValue(Key::IS_TRIGGERED), 0);
        }
        EXPECT_EQ(rsp.swapType(), SwapType::IRREVERSIBLE) << "the combination itself goes off either way";
        EXPECT_TRUE(rsp.isSpecialSwap());
    }
}

TEST_F(Match3RulesSwap, ASquareWithALineCountsItsCellsAgainstThePlanesOnlyWhenItLooksAhead) {
    for (bool reachedBefore : {false, true}) {
        SCOPED_TRACE(reachedBefore ? "the other piece reached before" : "fresh");
        Play play(kNoMatch);
        play.Start();
        Replace(*play.map, {2, 1}, N::SQUARE_ERASE);
        Replace(*play.map, {3, 1}, N::LINE_H);
        play.map->GetElement({3, 1}, QElementLayer::OBJECT)->SetCommonValue(Key::IS_TRIGGERED, reachedBefore);
        QEraseMsgResponse rsp;
        Decide(play, {2, 1}, {3, 1}, rsp);
        const auto& counts = rsp.rocketCoordinateTimes();
        if (reachedBefore) {
            EXPECT_TRUE(counts.empty());
        } else {
            // The square's cross, then the two cells of the swap once more: repeats count.
            ASSERT_TRUE(counts.count({3, 1}) && counts.count({2, 1}));
            EXPECT_EQ(counts.at({3, 1}), counts.at({2, 1}));
            EXPECT_GE(counts.at({3, 1}), 1);
        }
        EXPECT_EQ(rsp.blockCells().size(), 2u) << "both cells are held while the pieces go";
    }
}

// What each combination clears on a board of plain pieces, with the pieces swapped from (3, 3)
// to (4, 3) unless a case says otherwise.
using Match3RulesSwapClears = Match3RulesSwap;

// '.' must be cleared, 'x' must stay, '?' may go either way; cleared counts every empty square.
void ExpectCleared(const QEraseMap& map, const std::vector<std::string>& mask, int cleared) {
    const std::vector<std::string> left = match3test::Occupancy(map);
    int empty = 0;
    for (std::size_t r = 0; r < mask.size(); ++r) {
        for (std::size_t x = 0; x < mask[r].size(); ++x) {
            if (left[r][x] == '.') ++empty;
            if (mask[r][x] != '?') {
                EXPECT_EQ(left[r][x], mask[r][x]) << "row " << r << " column " << x;
            }
        }
    }
    EXPECT_EQ(empty, cleared);
}

TEST_F(Match3RulesSwapClears, EachCombinationClearsItsCells) {
    const std::vector<std::string> board{"ABCDEFA", "CDEFABC", "EFABCDE", "ABCDEFA",
                                         "CDEFABC", "EFABCDE", "BCDEFAB"};
    const std::string all = "xxxxxxx";
    struct Case {
        N from, to;
        std::vector<std::string> mask;
        int cleared;
        bool leftward = false;  // swapped from (4, 3) to (3, 3) instead
    };
    const Case cases[] = {
        // One special set off by a plain piece: it goes off where it lands, at (3, 3). A square
        // clears its cross and sends one plane to a cell further off.
        {N::NORMAL_A,
         N::SQUARE_ERASE,
         {"???????", "???????", "???.???", "??...??", "???.???", "???????", "???????"},
         6},
        {N::NORMAL_A, N::LINE_H, {all, all, all, ".......", all, all, all}, 7},
        {N::NORMAL_A,
         N::LINE_V,
         {"xxx.xxx", "xxx.xxx", "xxx.xxx", "xxx.xxx", "xxx.xxx", "xxx.xxx", "xxx.xxx"},
         7},
        {N::NORMAL_A, N::BOMB, {all, "xx...xx", "x.....x", "x.....x", "x.....x", "xx...xx", all}, 21},
        // Two specials: the combination is centred on the moved piece's cell, (4, 3).
        {N::LINE_H,
         N::LINE_V,
         {"xxxx.xx", "xxxx.xx", "xxxx.xx", ".......", "xxxx.xx", "xxxx.xx", "xxxx.xx"},
         13},
        {N::BOMB,
         N::LINE_H,
         {"xxx...x", "xxx...x", ".......", ".......", ".......", "xxx...x", "xxx...x"},
         33},
        // The same pair moved the other way is centred on the other cell.
        {N::LINE_H,
         N::BOMB,
         {"xx...xx", "xx...xx", ".......", ".......", ".......", "xx...xx", "xx...xx"},
         33,
         true},
        {N::BOMB, N::BOMB, {"xxx...x", "xx.....", "x......", "x......", "x......", "xx.....", "xxx...x"}, 34},
        {N::COLOR_ERASE,
         N::COLOR_ERASE,
         {".......", ".......", ".......", ".......", ".......", ".......", "......."},
         49},
        // Two squares: a 3 x 3 blast and three planes, each clearing one more cell.
        {N::SQUARE_ERASE,
         N::SQUARE_ERASE,
         {"???????", "???????", "???...?", "???...?", "???...?", "???????", "???????"},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(base::EnumName(c.from)) + " onto " + std::string(base::EnumName(c.to)));
        Play play(board);
        const QCoordinate first = c.leftward ? QCoordinate(4, 3) : QCoordinate(3, 3);
        const QCoordinate second = c.leftward ? QCoordinate(3, 3) : QCoordinate(4, 3);
        Replace(*play.map, first, c.from);
        Replace(*play.map, second, c.to);
        play.Start();
        ASSERT_TRUE(play.TickUntil([&] { return play.flow->isWaitingForInput(); }));
        ASSERT_TRUE(play.flow->Swap(first, second));
        ASSERT_TRUE(
            play.TickUntil([&] { return play.flow->isWaitingForInput() || !play.listener.ends.empty(); }));
        ExpectCleared(*play.map, c.mask, c.cleared);
    }
}

// The combinations whose reach depends on where a plane lands or which colour turns: the tie
// breaks of the plane's target and the turned lines' directions are seeded. The square sits at
// (4, 3) after the swap and clears its cross there.
TEST_F(Match3RulesSwapClears, PlanesAndColourTurnsCarryTheirPartnersBlast) {
    const std::vector<std::string> board{"ABCDEFA", "CDEFABC", "EFABCDE", "ABCDEFA",
                                         "CDEFABC", "EFABCDE", "BCDEFAB"};
    struct Case {
        N from, to;
        std::vector<std::string> mask;
    };
    const Case cases[] = {
        // The plane fires a row, a column or a bomb where it lands.
        {N::SQUARE_ERASE,
         N::LINE_H,
         {"xxxxxxx", "xxxxxxx", ".......", "xxx...x", "xxxx.xx", "xxxxxxx", "xxxxxxx"}},
        {N::SQUARE_ERASE,
         N::LINE_V,
         {"x.xxxxx", "x.xxxxx", "x.xx.xx", "x.x...x", "x.xx.xx", "x.xxxxx", "x.xxxxx"}},
        {N::SQUARE_ERASE,
         N::BOMB,
         {"...xxxx", "....xxx", ".....xx", "......x", "...x.xx", "xxxxxxx", "xxxxxxx"}},
        // A colour turns into the partner's kind, and every turned piece goes off.
        {N::COLOR_ERASE,
         N::LINE_H,
         {".......", ".......", "xx.xxx.", ".......", ".......", "xx.xxx.", "......."}},
        {N::COLOR_ERASE,
         N::BOMB,
         {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        {N::COLOR_ERASE,
         N::SQUARE_ERASE,
         {"..xx...", ".x.....", ".....x.", ".......", ".......", "......x", "xx....."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(base::EnumName(c.from)) + " onto " + std::string(base::EnumName(c.to)));
        Play play(board);
        Replace(*play.map, {3, 3}, c.from);
        Replace(*play.map, {4, 3}, c.to);
        base::Random::Shared().Seed(5);
        play.Start();
        ASSERT_TRUE(play.TickUntil([&] { return play.flow->isWaitingForInput(); }));
        ASSERT_TRUE(play.flow->Swap({3, 3}, {4, 3}));
        ASSERT_TRUE(
            play.TickUntil([&] { return play.flow->isWaitingForInput() || !play.listener.ends.empty(); }));
        int cleared = 0;
        for (const std::string& row : c.mask)
            cleared += static_cast<int>(std::count(row.begin(), row.end(), '.'));
        ExpectCleared(*play.map, c.mask, cleared);
    }
}

// A special moved into a hole goes off where it lands; a colour special has no colour to take
// from it, so that swap makes no match and is undone without counting a move.
TEST_F(Match3RulesSwapClears, ASpecialMovedIntoAHoleFiresButAColourSpecialComesBack) {
    for (const char* middle : {"Ch.EA", "Cc.EA"}) {
        SCOPED_TRACE(middle);
        Play play({"ABCDE", middle, "EABCD"});
        play.Start();
        ASSERT_TRUE(play.TickUntil([&] { return play.flow->isWaitingForInput(); }));
        const int movesBefore = play.runtime->moveLeft;
        ASSERT_TRUE(play.flow->Swap({1, 1}, {2, 1}));
        // The flow may already wait for input while an undone swap plays back: give it that time.
        for (int tick = 0; tick < 20; ++tick) play.Tick();
        ASSERT_TRUE(
            play.TickUntil([&] { return play.flow->isWaitingForInput() || !play.listener.ends.empty(); }));
        if (middle[1] == 'h') {
            ExpectCleared(*play.map, {"xxxxx", ".....", "xxxxx"}, 5);
            EXPECT_EQ(play.runtime->moveLeft, movesBefore - 1);
        } else {
            EXPECT_EQ(play.NameAt({1, 1}), N::COLOR_ERASE);
            ExpectCleared(*play.map, {"xxxxx", "xx.xx", "xxxxx"}, 1);
            EXPECT_EQ(play.runtime->moveLeft, movesBefore);
        }
    }
}

TEST_F(Match3RulesSwapClears, AColourSpecialClearsThePartnersColour) {
    // The colour special goes to (4, 3) and takes the B that came to (3, 3), with every other B.
    std::vector<std::string> board{"ABCDEFA", "CDEFABC", "EFABCDE", "ABCcBFA",
                                   "CDEFABC", "EFABCDE", "BCDEFAB"};
    Play play(board);
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return play.flow->isWaitingForInput(); }));
    ASSERT_TRUE(play.flow->Swap({3, 3}, {4, 3}));
    ASSERT_TRUE(
        play.TickUntil([&] { return play.flow->isWaitingForInput() || !play.listener.ends.empty(); }));
    std::vector<std::string> mask = board;
    int cleared = 0;
    for (auto& row : mask) {
        for (char& ch : row) {
            ch = ch == 'B' || ch == 'c' ? '.' : 'x';
            if (ch == '.') ++cleared;
        }
    }
    ExpectCleared(*play.map, mask, cleared);
}

}  // namespace
