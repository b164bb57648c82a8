/*
 * Checks how pieces react when a pattern reaches them, in two ways. The shape tests play real
 * swaps and taps and look at the board once it has settled. The piece tests mostly build a message
 * by hand, pass it to DealOnePattern and read the outcome from the response: erased pieces, held
 * squares, pieces to generate or change, and follow-up patterns with their delays. Such a message
 * states its cells and kind itself, so the board under it need not contain a match. Boards are
 * written with the bottom row last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"

namespace {

using match3test::ErrorCapture;
using match3test::Play;
using N = QElementName;

// A level that has ended may not wait for input again, so a reported end also counts as settled.
bool Settled(Play& play) { return play.flow->isWaitingForInput() || !play.listener.ends.empty(); }

QEraseMsgPtr Message(std::string_view kind, std::vector<QCoordinate> cells,
                     PatternName name = PatternName::NONE) {
    // Builds a message as if a pattern had been found, without looking at a board. Each message
    // gets its own group id; the tests on new specials count their ignore range from it.
    auto msg = QPatternHelper::CreateEraseMsg(kind, std::move(cells), 0, 0);
    msg->group_id = QPatternHelper::GetUniqueId();
    msg->name = name;
    return msg;
}

class Match3RulesShapes : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadShippedRulesTables(); }
};

// After the swap the moved piece completes the shape, and the special must appear on its square.
// In the row of four, A A B A turns into A A A A with the swapped piece at x 2, so LINE_V stands
// there and x 0, 1 and 3 are empty.
TEST_F(Match3RulesShapes, EachMatchShapeMakesItsSpecialAtTheSwappedPiece) {
    struct Case {
        const char* shape;
        std::vector<std::string> board;
        QCoordinate from, to;  // the piece at `from` moves to `to` and completes the match
        N special;
        std::vector<QCoordinate> cleared;
    };
    // NULL_ as the special means that none is made. The plain three therefore lists the swapped
    // square among the cleared ones, while the other shapes leave it out.
    const Case cases[] = {
        {"three", {"CDECD", "DEADE", "AABEC"}, {2, 1}, {2, 0}, N::NULL_, {{0, 0}, {1, 0}, {2, 0}}},
        // A four fires across its own line (docs/match3-rules.md).
        {"four along a row",
         {"CDECD", "DEADE", "AABAC"},
         {2, 1},
         {2, 0},
         N::LINE_V,
         {{0, 0}, {1, 0}, {3, 0}}},
        {"five",
         {"CDECD", "DEADE", "AABAA"},
         {2, 1},
         {2, 0},
         N::COLOR_ERASE,
         {{0, 0}, {1, 0}, {3, 0}, {4, 0}}},
        {"four up", {"ACD", "BAE", "ADC", "AED"}, {1, 2}, {0, 2}, N::LINE_H, {{0, 0}, {0, 1}, {0, 3}}},
        {"L", {"CDAE", "DEAC", "AABA"}, {3, 0}, {2, 0}, N::BOMB, {{0, 0}, {1, 0}, {2, 1}, {2, 2}}},
        {"T", {"CAD", "ABA", "DAE", "EAC"}, {1, 3}, {1, 2}, N::BOMB, {{0, 2}, {2, 2}, {1, 1}, {1, 0}}},
        {"square", {"CDE", "ABA", "AAC"}, {2, 1}, {1, 1}, N::SQUARE_ERASE, {{0, 0}, {1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // This board does not refill, and the pieces above a cleared square stay where they are.
        // That is why the cleared squares can still be checked for emptiness after the board has
        // settled.
        Play play(c.board);
        play.Start();
        ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
        ASSERT_TRUE(play.flow->Swap(c.from, c.to));
        ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
        EXPECT_EQ(play.NameAt(c.to), c.special);
        for (QCoordinate co : c.cleared) EXPECT_EQ(play.NameAt(co), N::NULL_) << co.x << "," << co.y;
        // Exactly one special is counted for each larger shape, and none for a three. These swaps
        // happen outside the bonus, so the other counter is not involved.
        EXPECT_EQ(play.runtime->EraseStatisticsData.genSpecialCountNotInBonus, c.special == N::NULL_ ? 0 : 1);
    }
}

TEST_F(Match3RulesShapes, ACascadeMakesItsSpecialAtTheLandedPiece) {
    // The swap clears three C in column 2; the A above lands in row 1 and completes A A A A.
    Play play(Play::Refill{}, {"EBDEB", "BDADE", "DCDBD", "EBCEB", "AACAE", "BEDBD"});
    play.Start(true);
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    // The C from (1,3) joins the C at (2,2) and (2,1). Once they are gone, the A at (2,4) falls
    // three squares to (2,1), between A A on its left and A on its right. No swapped piece takes
    // part in that match, so the special goes to the piece that landed.
    ASSERT_TRUE(play.flow->Swap({1, 3}, {2, 3}));
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    EXPECT_EQ(play.NameAt({2, 1}), N::LINE_V) << match3test::Dump(*play.map);
}

TEST_F(Match3RulesShapes, ALineCarriesJamAlongItsRow) {
    Play play({"ABhCD", "BCDEA"});
    play.Cover({"..y..", "....."});
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    // The line special at (2,1) stands on the only jam of the board. Firing it clears row 1 and
    // leaves jam on all five squares of that row, which lies in the ICE layer.
    ASSERT_TRUE(play.flow->DoubleTap({2, 1}));
    ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }));
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(play.NameAt({x, 1}), N::NULL_) << x;
        const QEraseElementPtr& floor = play.map->GetElement({x, 1}, QElementLayer::ICE);
        EXPECT_TRUE(floor && floor->name() == N::JAM) << x;
        EXPECT_FALSE(play.map->GetElement({x, 0}, QElementLayer::ICE)) << "the row below stays clean";
    }
}

// These tests judge single messages. The rsp member starts empty in each test because gtest
// creates a new fixture, but a loop that uses it must call Reuse() between its cases.
class Match3RulesPieces : public ::testing::Test {
protected:
    void SetUp() override { match3test::LoadShippedRulesTables(); }
    QEraseMsgResponse rsp;
};

// Pieces of a three go 0.08 s apart: from the left in a row, from the top in a column, where (0,2)
// starts at 0 and (0,0) follows at 0.16. Other kinds clear all their cells at once. The squares
// are held for 20 ticks in every case.
TEST_F(Match3RulesPieces, AThreeClearsItsPiecesOneAfterTheOther) {
    struct Case {
        const char* kind;
        PatternName name;
        std::vector<QCoordinate> cells;
        std::vector<float> delays;
    };
    const Case cases[] = {
        {"three", PatternName::THREE, {{0, 0}, {1, 0}, {2, 0}}, {0.0f, 0.08f, 0.16f}},
        // A vertical three clears from the top.
        {"three", PatternName::THREE, {{0, 0}, {0, 1}, {0, 2}}, {0.16f, 0.08f, 0.0f}},
        {"line_erase", PatternName::NONE, {{0, 0}, {1, 0}, {2, 0}}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells[1].x);
        Play play({"ABC", "BCA", "AAA"});
        play.Start();
        // A new response for each case, because results are collected in it and the counts below
        // would otherwise add up.
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*Message(c.kind, c.cells, c.name), response);
        ASSERT_EQ(play.catalogue.eraseDelays.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(play.catalogue.eraseDelays[i], c.delays[i]);
        EXPECT_EQ(response.erases().size(), 3u);
        ASSERT_EQ(response.blockCells().size(), 3u);
        EXPECT_EQ(response.blockCells()[0].segCount, 20);
    }
}

TEST_F(Match3RulesPieces, MatchedPiecesSlideIntoOneSpecialThatIgnoresItsOwnEffect) {
    struct Case {
        const char* kind;
        std::vector<QCoordinate> cells;
        QCoordinate center;
        N special;
        // The place of the centre is missing, since that piece does not slide. In the row it is 1,
        // which leaves 0, 2, 3. In the column, counted from the top, (0,0) is 3, the centre (0,1)
        // is 2, and the list reads 3, 1, 0.
        std::vector<int> slides;  // the places the other pieces slide in from
    };
    const Case cases[] = {
        {"four_one_line_h", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {1, 0}, N::LINE_V, {0, 2, 3}},
        // Along a vertical match the places count from its far end.
        {"four_one_line_v", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {0, 1}, N::LINE_H, {3, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Play play({"ABCD", "ABCD", "ABCD", "AAAA"});
        play.Start();
        auto msg = Message(c.kind, c.cells, PatternName::FOUR_ONE_LINE_H);
        msg->center = c.center;
        // Four ids in a row, both ends included. The new special must not react to them, or the
        // effect that created it could set it off at once.
        msg->ignore_begin = msg->group_id;
        msg->ignore_end = msg->group_id + 3;
        play.flow->DealOnePattern(*msg, rsp);
        EXPECT_EQ(rsp.erases().size(), 4u);
        EXPECT_EQ(rsp.genSpecial(), 1);
        ASSERT_EQ(rsp.gens().size(), 1u);
        const GenData& gen = rsp.gens()[0];
        EXPECT_EQ(gen.co, c.center);
        EXPECT_EQ(gen.name, c.special);
        EXPECT_EQ(play.catalogue.slideIndexes, c.slides);
        // The response only describes the new piece. The callback has to be run on the created
        // element to give it the ignore range, so the test creates one itself and then tries every
        // id in the range and the first one after it.
        auto made = QEraseElementFactory::Create(c.special);
        ASSERT_TRUE(gen.callback);
        gen.callback(made);
        for (std::uint32_t id = msg->ignore_begin; id <= msg->ignore_end; ++id)
            EXPECT_FALSE(made->HandleMsg(id)) << id;
        EXPECT_TRUE(made->HandleMsg(msg->ignore_end + 1));
        for (const BlockCellData& block : rsp.blockCells()) EXPECT_EQ(block.segCount, 15);
        // Empties the shared response. The next case again expects exactly one generated piece and
        // four erased ones.
        rsp.Reuse();
    }
}

// A snowball piece bursts over its 3 x 3 when hit, and when it slides into a new special it bursts
// later the farther along the match it lies; a piece that grants a move or has no variant does not.
TEST_F(Match3RulesPieces, APieceWithAVariantRunsItsEffectAsItClears) {
    using V = QEraseNormalElement::NormalElementVariant;
    struct Case {
        const char* kind;
        V variant;
        std::vector<QCoordinate> cells;
        std::uint32_t burstDelay;  // 0: no burst
    };
    const std::vector<QCoordinate> four{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const Case cases[] = {
        {"line_erase", V::Snow, {{2, 0}}, 10},
        {"line_erase", V::Move, {{2, 0}}, 0},
        {"line_erase", V::None, {{2, 0}}, 0},
        // Third of the four: 2 x 0.075 s is 7 whole ticks before the burst's own 10.
        {"four_one_line_h", V::Snow, four, 17},
    };
    // The piece at (2,0) gets the variant, and the burst is looked for among the follow-up
    // patterns. In the match of four it lies at place 2, so 7 ticks of sliding and 10 of its own
    // give 17.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::string(base::EnumName(c.variant)));
        Play play({"ABCD", "BCDA", "AAaA"});
        play.Start();
        // A copy of the pointer, so the piece can still be compared after the message has been
        // dealt with.
        const QEraseElementPtr piece = play.map->GetElement({2, 0}, QElementLayer::OBJECT);
        dynamic_cast<QEraseNormalElement&>(*piece).SetVariant(c.variant);
        auto msg =
            Message(c.kind, c.cells, c.cells.size() == 4 ? PatternName::FOUR_ONE_LINE_H : PatternName::NONE);
        msg->center = {1, 0};
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*msg, response);
        EXPECT_NE(std::find(response.erases().begin(), response.erases().end(), piece),
                  response.erases().end());
        std::set<std::pair<int, int>> burst;
        for (const QEraseMsgPtr& m : response.patterns()) {
            // Other follow-up patterns are skipped. The cells go into a set, so neither their
            // order nor their split over several messages matters.
            if (m->msg != "square_erase") continue;
            EXPECT_EQ(m->segDelay, c.burstDelay);
            for (QCoordinate co : m->elements) burst.insert({co.x, co.y});
        }
        // The 3 x 3 around (2,0) loses its lowest row to the board edge, which leaves six cells.
        const std::set<std::pair<int, int>> box{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}};
        const std::set<std::pair<int, int>> none;
        EXPECT_EQ(burst, c.burstDelay == 0 ? none : box);
    }
}

// In the bonus the number of specials made is limited to two. With one made, the match still
// produces its special and clears four pieces; with two made, it does neither.
TEST_F(Match3RulesPieces, OnceTheBonusHasMadeItsSpecialsAMatchMakesNoMore) {
    for (int made : {1, 2}) {
        SCOPED_TRACE(made);
        Play play({"ABCD", "BCDA", "ABAB"}, 3, {});
        play.runtime->extraMapData = std::make_shared<QEraseMapExtraData>(
            std::make_shared<QEraseMapData>(play.runtime->mapData()), 1, true);
        play.Start();
        ASSERT_TRUE(play.TickUntil([&] { return play.flow->isBonusModeWaiting(); }));
        ASSERT_TRUE(play.flow->EnterBonusMode());
        // Written directly, so that no special has to be produced first. It is set once the bonus
        // mode has been entered, just before the match that reads it.
        play.runtime->EraseStatisticsData.genSpecialCountInBonus = made;
        auto msg = Message("four_one_line_h", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, PatternName::FOUR_ONE_LINE_H);
        msg->center = {1, 0};
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*msg, response);
        // At the cap of two the matched pieces stay where they are.
        EXPECT_EQ(response.gens().size(), made < 2 ? 1u : 0u);
        EXPECT_EQ(response.erases().size(), made < 2 ? 4u : 0u);
    }
}

TEST_F(Match3RulesPieces, SpecialsGoOffWhenHit) {
    struct Case {
        char special;
        std::vector<int> blocks;  // ticks the special's own square is held
        std::size_t colourErases;
    };
    const Case cases[] = {
        {'h', {32}, 0},                                // a line waits for its rockets to leave
        {'v', {32}, 0}, {'b', {30}, 0}, {'c', {}, 1},  // the colour erase picks its colour in its own step
        {'m', {}, 0},                                  // a match bomb just clears
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        Play play({std::string("A") + c.special + "B"});
        play.Start();
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*Message("line_erase", {{1, 0}}), response);
        // The special is still on the board here: dealing with the message lists it in the
        // response but does not remove it.
        const QEraseElementPtr& special = play.map->GetElement({1, 0}, QElementLayer::OBJECT);
        EXPECT_EQ(response.erases(), std::vector<QEraseElementPtr>{special});
        std::vector<int> blocks;
        for (const BlockCellData& block : response.blockCells()) blocks.push_back(block.segCount);
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_EQ(response.MagicEraseDatas().size(), c.colourErases);
        if (c.colourErases == 1) {
            // Colour 0 means that no colour has been chosen yet, as real colours start at 1.
            EXPECT_EQ(response.MagicEraseDatas()[0]->targetColor, 0);
        }
    }
}

// The planes of a square special and the fish of a piece with that variant land on a picked cell.
TEST_F(Match3RulesPieces, PlanesAndFishHitTheirTargetAfterTheirFlight) {
    const std::vector<std::string> board{"ABCDE", "BCqEA", "CDEAB", "DEaBC"};
    struct Case {
        QCoordinate hit;
        bool jam;
    };
    // The q at (2,2) sends a plane, once without and once with jam; the a at (2,0) sends a fish
    // after it has been given that variant below.
    for (const Case& c : {Case{{2, 2}, false}, Case{{2, 2}, true}, Case{{2, 0}, false}}) {
        SCOPED_TRACE(c.hit.x * 10 + c.hit.y + (c.jam ? 100 : 0));
        Play play(board);
        play.Start();
        const QEraseElementPtr& hit = play.map->GetElement(c.hit, QElementLayer::OBJECT);
        if (hit->name() == N::NORMAL_SPECIAL_A)
            dynamic_cast<QEraseNormalElement&>(*hit).SetVariant(
                QEraseNormalElement::NormalElementVariant::Fish);
        auto msg = Message("line_erase", {c.hit});
        msg->hasJam = c.jam;
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*msg, response);
        ASSERT_EQ(response.rocketTarget().size(), 1u) << "one plane or fish by default";
        const RocketTargetData& target = response.rocketTarget()[0];
        // The flight of a fish depends on the distance to its target and is worked out here from
        // both ends. For a plane the reported time is taken as it is, and the follow-up messages
        // are measured against it.
        std::uint32_t flight = hit->name() == N::NORMAL_SPECIAL_A
                                   ? QPredefinedAnim::PurpleFishFlightTicks(c.hit, target.co)
                                   : target.segCount;
        EXPECT_EQ(target.segCount, flight);
        bool landed = false, jamBefore = false;
        for (const QEraseMsgPtr& follow : response.patterns()) {
            // Only messages aimed at the target cell alone count. The blast has to arrive exactly
            // at the end of the flight.
            if (follow->elements != std::vector<QCoordinate>{target.co}) continue;
            landed |= follow->msg == "rocket_erase" && follow->segDelay == target.segCount;
            // Jam comes two ticks ahead of the blast, so a flight of 30 ticks would lay it at 28.
            // Adding 2 instead of subtracting it keeps the unsigned value from wrapping.
            jamBefore |= follow->msg == "create_jam" && follow->segDelay + 2 == target.segCount;
        }
        EXPECT_TRUE(landed);
        EXPECT_EQ(jamBefore, c.jam && hit->group() == QElementGroup::SQUARE_ERASE);
    }
}

// The energy counts down to the blast: 3 still holds it back, 0 is full and fires. A negative
// value logs an error and does not fire.
TEST_F(Match3RulesPieces, AnEnergyBombGoesOffOnlyWhenFull) {
    struct Case {
        int energy;
        bool fires;
        std::vector<std::string> errors;
    };
    const Case cases[] = {{3, false, {}}, {0, true, {}}, {-1, false, {"能量值小于0！出问题了"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        Play play({"AgB"});
        play.Cover({".l."});
        play.Start();
        const QEraseElementPtr& bomb = play.map->GetElement({1, 0}, QElementLayer::OBJECT);
        dynamic_cast<QEraseEnergyBombElement&>(*bomb).SetEnergy(c.energy);
        // Copied before the message is dealt with, so it can be compared with the erased elements,
        // where the chain comes before the bomb.
        QEraseElementPtr chain = play.map->GetElement({1, 0}, QElementLayer::LOCK_CHAIN);
        ASSERT_TRUE(chain);
        ErrorCapture errors;
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*Message("energy_bomb", {{1, 0}}), response);
        EXPECT_EQ(errors.lines, c.errors);
        // A full bomb breaks the chain that holds it as well.
        EXPECT_EQ(response.erases(),
                  c.fires ? (std::vector<QEraseElementPtr>{chain, bomb}) : std::vector<QEraseElementPtr>{});
    }
}

TEST_F(Match3RulesPieces, JamSpreadsOnlyOntoBareFloor) {
    struct Case {
        const char* board;
        const char* covers;
        bool spreads;
    };
    const Case cases[] = {
        {"A", ".", true},   // the piece lets it through to the square's placeholder
        {".", ".", true},   // an empty square takes it directly
        {"A", "y", false},  // jam absorbs new jam
        {"A", "i", false},  // ice keeps its floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + c.covers);
        Play play({c.board});
        play.Cover({c.covers});
        play.Start();
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*Message("create_jam", {{0, 0}}), response);
        // The count is asserted first because the entry at index 0 exists only when the jam
        // spreads. Nothing is erased in either case.
        ASSERT_EQ(response.gens().size(), c.spreads ? 1u : 0u);
        if (c.spreads) {
            EXPECT_EQ(response.gens()[0].name, N::JAM);
        }
        EXPECT_TRUE(response.erases().empty());
    }
}

// The load fires even when the target square is empty or holds a special. The h in the second case
// is not set off: nothing is erased and the square is held for the 20 ticks of the load, not the
// 32 of a line special.
TEST_F(Match3RulesPieces, WhatASquaresPlaneCarriesFiresWhereverItLands) {
    struct Case {
        const char* kind;
        const char* board;
        int block;
    };
    const Case cases[] = {{"square_line_h", "A", 20},
                          {"square_line_v", "h", 20},
                          {"square_bomb", "A", 30},
                          {"square_bomb", ".", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.board);
        Play play({c.board});
        play.Start();
        QEraseMsgResponse response;
        play.flow->DealOnePattern(*Message(c.kind, {{0, 0}}), response);
        // The pieces let it pass to the square's placeholder, which is not cleared itself.
        EXPECT_TRUE(response.erases().empty());
        ASSERT_EQ(response.blockCells().size(), 1u);
        EXPECT_EQ(response.blockCells()[0].co, QCoordinate(0, 0));
        EXPECT_EQ(response.blockCells()[0].segCount, c.block);
    }
}

TEST_F(Match3RulesPieces, TurnsDrawTheirSpecialFromTheBoardSequence) {
    struct Case {
        const char* kind;
        std::set<N> names;
    };
    const Case cases[] = {
        {"bonus_time", {N::LINE_H, N::LINE_V, N::BOMB}},
        {"magic_turn_line", {N::LINE_H, N::LINE_V}},
        {"magic_turn_bomb", {N::BOMB}},
        {"magic_turn_square", {N::SQUARE_ERASE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Collects the results of all seeds. Comparing whole sets shows that each expected special
        // turns up at least once and that no other one does.
        std::set<N> seen;
        for (int seed = 1; seed <= 40; ++seed) {
            Play play({"A"});
            play.Start();
            QEraseRandom::SetSeed(seed);
            // Reads the first draw of this seed in advance. Setting the same seed again lets the
            // turn make the same draw, so its result can be predicted. The board is started before
            // that, so its own draws cannot shift the sequence.
            int lineDraw = QEraseRandom::Range(0, 2);
            QEraseRandom::SetSeed(seed);
            QEraseMsgResponse response;
            play.flow->DealOnePattern(*Message(c.kind, {{0, 0}}), response);
            ASSERT_EQ(response.modifes().size(), 1u);
            N name = response.modifes()[0].toName;
            seen.insert(name);
            // One line in three turns vertical: the draw 0 of 0..2.
            if (std::string(c.kind) == "magic_turn_line") {
                EXPECT_EQ(name, lineDraw == 0 ? N::LINE_V : N::LINE_H);
            }
        }
        EXPECT_EQ(seen, c.names);
    }
}

}  // namespace
