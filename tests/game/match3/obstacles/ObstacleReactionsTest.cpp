/*
 * Drives single obstacle reactions by hand on a nearly empty board and checks what stays on the
 * square and what the response reports. The fixture opens a board, lays elements straight onto it,
 * then deals erase messages into one response, applies that response and queues its follow-up
 * messages on the timeline. Most assertions read the board right after the step, so they see the
 * direct reaction; effects that travel through queued notices need the timeline to be ticked
 * first. Tests share the current play, and opening a board replaces it, so an open must come
 * before any other helper. Tables are loaded and the static pattern helper is reset before each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../rules/RulesFixture.h"
#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/model/QEraseSafeBoxElement.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"

namespace {

using match3test::Play;
using N = QElementName;
using Key = QEraseElement::CommonIntKey;

// A board of empty squares with a colour special beside a piece in the corner, so that it always
// has a move and nothing reshuffles what a test lays on it.
const std::vector<std::string> kOpen{".....", ".....", ".....", ".....", "cA..."};
// The centre square. The last string of a layout is row 0, so the special and its A stand at (0,
// 0) and (1, 0), out of reach of a hit on (2, 2) or its direct neighbours.
constexpr QCoordinate kAt{2, 2};

// The helpers use play_ without a null check, so a test has to call Open, or build a play itself,
// before Put, Step or NameOn.
class Match3Obstacles : public ::testing::Test {
protected:
    void SetUp() override {
        match3test::LoadShippedRulesTables();
        QPatternHelper::Reset();
    }

    // Starts the play but runs no tick, so a test lays its elements before the timeline has moved.
    // A second call in one test throws the old play away; element pointers taken before it then
    // refer to elements of a board no longer in use.
    Play& Open(const std::vector<std::string>& rows = kOpen) {
        play_ = std::make_unique<Play>(rows);
        play_->Start();
        return *play_;
    }

    // Lays an element on its own layer of a square, in place of what was there.
    QEraseElementPtr Put(QCoordinate co, N name, std::string param = {}) {
        // The layer comes from the element the factory made, not from the caller, so a name alone
        // is enough to place covers, objects and floor tiles.
        QEraseElementPtr e = QEraseElementFactory::Create(name, std::move(param));
        // Clearing just this layer lets a test stack elements: a piece followed by ICE_3 leaves
        // both on the square, while a second object takes the place of the first.
        play_->map->RemoveElement(co, e->layer());
        play_->map->SetElement(co, e, true);
        // The cell's state is refreshed because the element was changed behind the flow's back.
        // The check covers a coordinate for which the map has no cell.
        if (QEraseCell* cell = play_->map->GetCell(co)) cell->UpdateState();
        return e;
    }

    // The message names its cells outright, so no real line of pieces has to lie there. A fresh
    // group id makes it a hit of its own: elements that react once per group would ignore a second
    // message with the same id.
    QEraseMsgPtr Message(std::string_view kind, std::vector<QCoordinate> cells, int color = 0) {
        auto msg = QPatternHelper::CreateEraseMsg(kind, std::move(cells), 0, 0);
        msg->group_id = QPatternHelper::GetUniqueId();
        msg->color = color;
        return msg;
    }

    // Deals the messages as one step and applies what they decided.
    QEraseMsgResponse Step(const std::vector<QEraseMsgPtr>& msgs) {
        // One response gathers the reactions to all the messages, which lets an element that takes
        // several hits see them as one step. Dealing comes before PlayRsp, so no message meets a
        // board already changed by applying an earlier one, though an element may alter its own
        // state while it is dealt. The queued patterns go to the timeline last and stay there
        // until something ticks it.
        QEraseMsgResponse rsp;
        for (const QEraseMsgPtr& msg : msgs) play_->flow->DealOnePattern(*msg, rsp);
        play_->flow->PlayRsp(rsp);
        play_->flow->InsertMsgsToTimeline(rsp.patterns());
        return rsp;
    }
    // Two calls in a row are two steps with two group ids, so an obstacle loses a level to each of
    // them.
    QEraseMsgResponse Hit(QCoordinate co, std::string_view kind = "line_erase", int color = 0) {
        return Step({Message(kind, {co}, color)});
    }

    // Runs the notices a step queued for the other layers of its cells and for their neighbours.
    void Settle() {
        // A fixed run of ticks, not a wait for some condition. Without it the queued notices never
        // reach their targets and a test sees the direct reactions alone.
        for (int i = 0; i < 100; ++i) play_->Tick();
    }

    // An empty layer reads as NULL_, so "gone" and "never there" look the same; tests tell them
    // apart by what they placed before.
    N NameOn(QCoordinate co, QElementLayer layer) const {
        const QEraseElementPtr& e = play_->map->GetElement(co, layer);
        return e ? e->name() : N::NULL_;
    }
    static int Count(const std::vector<N>& names, N name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Gives the first entry for the square. A result of 0 means that the response holds no entry
    // for it, which is how the tables below express "not kept busy".
    static int BlockAt(const QEraseMsgResponse& rsp, QCoordinate co) {
        for (const BlockCellData& block : rsp.blockCells())
            if (block.co == co) return block.segCount;
        return 0;
    }
    // The messages a step queued that other elements will take later.
    static std::vector<std::string> Kinds(const QEraseMsgResponse& rsp) {
        // Keeps the order in which the messages were queued and leaves out null entries.
        std::vector<std::string> kinds;
        for (const QEraseMsgPtr& msg : rsp.patterns())
            if (msg) kinds.push_back(msg->msg);
        return kinds;
    }

    // Null until a play is opened or assigned.
    std::unique_ptr<Play> play_;
};

// Each row runs two independent hits on one board. LOCK_CHAIN3 is hit and must read LOCK_CHAIN2;
// then LOCK_CHAIN1 is laid in its place, hit, and must leave an empty layer with the square busy
// for 20 ticks. Levels in between are not walked through, so STONE_L4 is checked down to STONE_L3
// and STONE_L1 on its own.
TEST_F(Match3Obstacles, LayeredObstaclesStepDownToTheNameBeforeAndTheLowestLeaves) {
    struct Case {
        // The name hit first, the name it must leave, and the name whose hit empties the layer.
        // Lower and lowest are the same for obstacles with two levels, such as BULB_2.
        N top, lower, lowest;
        int block;  // ticks the square stays busy once the lowest level goes; 0 for none
    };
    const Case cases[] = {
        {N::LOCK_CHAIN3, N::LOCK_CHAIN2, N::LOCK_CHAIN1, 20},
        {N::JELLY_L3, N::JELLY_L2, N::JELLY_L1, 20},
        {N::BISCUIT3, N::BISCUIT2, N::BISCUIT1, 20},
        {N::DONUT3, N::DONUT2, N::DONUT1, 20},
        {N::STONE_L4, N::STONE_L3, N::STONE_L1, 10},
        {N::ICE_3, N::ICE_2, N::ICE_1, 10},
        {N::BULB_2, N::BULB_1, N::BULB_1, 10},
        {N::GRASSLAND3, N::GRASSLAND2, N::GRASSLAND1, 10},
        {N::WOOD_3, N::WOOD_2, N::WOOD_1, 10},
        {N::COLOR_WOOD3, N::COLOR_WOOD2, N::COLOR_WOOD1, 10},
        {N::SPREAD_SAND_JAR2, N::SPREAD_SAND_JAR1, N::SPREAD_SAND_JAR1, 0},
        {N::FLOWERPOT3, N::FLOWERPOT2, N::FLOWERPOT1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(base::EnumName(c.top));
        Open();
        QEraseElementPtr top = Put(kAt, c.top, "1");
        // Taken from the placed element because the rows live on different layers; it stays valid
        // for the lowest name, which shares the layer.
        const QElementLayer layer = top->layer();
        Hit(kAt);
        EXPECT_EQ(NameOn(kAt, layer), c.lower);

        // Put replaces what the first hit left, so the second half does not depend on how many
        // levels lie between.
        Put(kAt, c.lowest, "1");
        QEraseMsgResponse rsp = Hit(kAt);
        EXPECT_EQ(NameOn(kAt, layer), N::NULL_);
        EXPECT_EQ(BlockAt(rsp, kAt), c.block);
    }

    // Special grass has one level: a hit clears it instead of leaving grass of the level below.
    Open();
    // Laid without a param, and looked up on the ICE layer, the one special grass shares with ice.
    Put(kAt, N::SPECIAL_GRASS);
    QEraseMsgResponse rsp = Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::ICE), N::NULL_);
    EXPECT_EQ(BlockAt(rsp, kAt), 10);
}

// The message covers the piece's own square, as a match through it would, yet the cover alone may
// go. The other two squares are empty, and nothing is ticked, so just the direct reaction on kAt
// counts.
TEST_F(Match3Obstacles, CoversTakeTheHitAndProtectThePieceUnderThem) {
    for (N cover : {N::LOCK_CHAIN1, N::JELLY_L1, N::WOOD_1, N::FOAM, N::HONEY, N::PUDDING, N::BUBBLE}) {
        SCOPED_TRACE(base::EnumName(cover));
        Open();
        Put(kAt, N::NORMAL_B);
        // Laid after the piece; it sits on another layer, so the piece stays under it.
        Put(kAt, cover, "1");
        Step({Message("three", {kAt, {3, 2}, {4, 2}})});
        EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NORMAL_B);
        // A throwaway element is created just to ask for the cover's layer, which differs from
        // cover to cover.
        EXPECT_EQ(NameOn(kAt, QEraseElementFactory::Create(cover, "1")->layer()), N::NULL_);
    }
}

// The match takes the piece, and the tile below must lose one level in total, from ICE_3 to ICE_2.
// If both the message and its follow-up notice wore it down, it would read ICE_1.
TEST_F(Match3Obstacles, AFloorTileUnderAMatchedPieceIsHitOnce) {
    Open();
    Put(kAt, N::NORMAL_B);
    Put(kAt, N::ICE_3);
    Step({Message("three", {kAt, {3, 2}, {4, 2}})});
    // The check has to come after the queued notices have run, or a second hit arriving late would
    // go unnoticed.
    Settle();
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
    EXPECT_EQ(NameOn(kAt, QElementLayer::ICE), N::ICE_2);
}

// The balloon lies above and the stone below the middle piece of the match, outside the message's
// cells, so they can react only through the notices sent to neighbours. The stone touches just one
// matched square, (1, 2), and so drops one level, from STONE_L2 to STONE_L1.
TEST_F(Match3Obstacles, BlockersBreakBesideAMatch) {
    Open();
    for (int x = 0; x < 3; ++x) Put({x, 2}, N::NORMAL_B);
    Put({1, 3}, N::BALLOON);
    Put({1, 1}, N::STONE_L2);
    Step({Message("three", {{0, 2}, {1, 2}, {2, 2}})});
    // Neighbour notices wait on the timeline after the step; without the ticks both blockers would
    // still stand untouched.
    Settle();
    EXPECT_EQ(NameOn({1, 3}, QElementLayer::OBJECT), N::NULL_);
    EXPECT_EQ(NameOn({1, 1}, QElementLayer::OBJECT), N::STONE_L1);
}

// The number in the name falls with each hit, from SHELL3 to SHELL2, and SHELL1 is the end of the
// row: it neither changes nor leaves when hit. Collecting shells is left to the stabilising
// checks.
TEST_F(Match3Obstacles, ShellsOpenUntilClosedAndGemMinesEndInAGem) {
    Open();
    Put(kAt, N::SHELL3);
    QEraseMsgResponse opened = Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::SHELL2);
    EXPECT_EQ(BlockAt(opened, kAt), 12);
    Put(kAt, N::SHELL1);
    QEraseMsgResponse closed = Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::SHELL1);
    // Even a hit that changes nothing could have queued messages or busy squares; an empty
    // response rules that out.
    EXPECT_TRUE(closed.IsEmpty());

    // The last mine level does not clear its square but turns into the gem, on the same layer.
    Put(kAt, N::GEM_MINE1);
    Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::GEM);
}

// One hit must empty the layer, whatever the element. A block of 0, as for the bubble, means that
// its square is not reported busy at all.
TEST_F(Match3Obstacles, OneHitObstaclesAndCollectablesLeaveAtOnce) {
    struct Case {
        N name;
        int block;
        N collected;  // NULL_ for none in the response
    };
    const Case cases[] = {
        {N::BALLOON, 10, N::NULL_}, {N::BALL, 10, N::NULL_},         {N::PIG_BOX, 10, N::NULL_},
        {N::BUBBLE, 0, N::NULL_},   {N::GEM, 10, N::NULL_},          {N::COIN, 10, N::NULL_},
        {N::DIAMOND, 12, N::NULL_}, {N::JEWELRY_BOX1, 10, N::NULL_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(base::EnumName(c.name));
        Open();
        // Kept so that its layer can still be asked after the hit; the bubble, for one, does not
        // lie on the OBJECT layer.
        QEraseElementPtr e = Put(kAt, c.name);
        QEraseMsgResponse rsp = Hit(kAt);
        EXPECT_EQ(NameOn(kAt, e->layer()), N::NULL_);
        EXPECT_EQ(BlockAt(rsp, kAt), c.block);
    }
    // Foam, honey and the last layer of wood hold their square while they go.
    for (N held : {N::FOAM, N::HONEY, N::WOOD_1}) {
        SCOPED_TRACE(base::EnumName(held));
        Open();
        Put(kAt, held);
        QEraseMsgResponse rsp = Hit(kAt);
        // Compares the whole list, so a second queued message of any kind would fail the check as
        // well.
        EXPECT_EQ(Kinds(rsp), std::vector<std::string>{"empty"});
    }
}

// A collector is not worn down by hits: it stays on its square, and what it yields shows up in the
// response's targets.
TEST_F(Match3Obstacles, CollectorsStayAndCollectEachHit) {
    Open();
    Put(kAt, N::BREAD_MACHINE);
    QEraseMsgResponse bread = Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::BREAD_MACHINE);
    EXPECT_EQ(Count(bread.targets(), N::BREAD), 1);

    // The cast gives access to the hole's state, which the plain element does not offer here; the
    // ASSERT stops the test before a null pointer is used.
    auto hole = std::dynamic_pointer_cast<QEraseMouseHoleElement>(Put({3, 3}, N::MOUSE_HOLE, "1"));
    ASSERT_TRUE(hole);
    // Two blasts of one step: the first finds the mouse, the second a hole already waiting.
    QEraseMsgResponse mice = Step({Message("line_erase", {{3, 3}}), Message("bomb_erase", {{3, 3}})});
    // Both messages have their own group id and are dealt before the response is applied. The
    // mouse must therefore be counted once even though the second blast arrives before anything
    // has been played.
    EXPECT_EQ(Count(mice.targets(), N::MOUSE), 1);
    EXPECT_EQ(hole->holeState(), QEraseMouseHoleElement::HoleState::WAIT);
    EXPECT_EQ(NameOn({3, 3}, QElementLayer::OBJECT), N::MOUSE_HOLE);
}

// Hits of one step are merged into a single erase action, whose count is capped by the levels
// left. With "3" as the param, two hits leave level 3 - 2 = 1, three erase the cake, and four are
// cut to three and erase it too.
TEST_F(Match3Obstacles, MultiHitObstaclesCountTheHitsOfOneStepTogether) {
    struct Case {
        int hits;
        int levelAfter;  // -1: erased
    };
    for (const Case& c : {Case{2, 1}, Case{3, -1}, Case{4, -1}}) {
        SCOPED_TRACE(c.hits);
        Open();
        QEraseElementPtr cake = Put(kAt, N::CAKE, "3");
        std::vector<QEraseMsgPtr> rockets;
        // Every rocket gets its own group id; sharing one could make several rockets count as a
        // single hit.
        for (int i = 0; i < c.hits; ++i) rockets.push_back(Message("line_erase", {kAt}));
        QEraseMsgResponse rsp = Step(rockets);
        // An ASSERT, because the next line reads the first action and must not run on an empty
        // list.
        ASSERT_EQ(rsp.eraseActions().size(), 1u);
        EXPECT_EQ(rsp.eraseActions()[0]->eraseCount, std::min(c.hits, 3));
        if (c.levelAfter < 0) {
            EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
            EXPECT_EQ(BlockAt(rsp, kAt), 10);
        } else {
            // The element is changed in place, so the pointer from Put still shows the level of
            // the cake on the board.
            EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::CAKE);
            EXPECT_EQ(cake->GetCommonValue(Key::LEVEL), c.levelAfter);
        }
    }
}

// Four apples are taken in two steps of two hits. The first pair shares a group id and the second
// does not, and both pairs must yield two apples.
TEST_F(Match3Obstacles, AnAppleBoxCountsEveryHitAndGivesAnAppleForEach) {
    Open();
    auto box = std::dynamic_pointer_cast<QEraseAppleBoxElement>(Put(kAt, N::APPLE_BOX, "4"));
    ASSERT_TRUE(box);
    // Two messages of one group: the box counts both, where any other element reacts once.
    auto first = Message("line_erase", {kAt});
    auto second = Message("line_erase", {kAt});
    // Overwrites the fresh id from Message. This is what turns the pair into two messages of a
    // single group.
    second->group_id = first->group_id;
    QEraseMsgResponse rsp = Step({first, second});
    EXPECT_EQ(Count(rsp.targets(), N::APPLE), 2);
    // Two of the four are left, so the box must still be on its square.
    EXPECT_EQ(box->appleCount(), 2);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::APPLE_BOX);

    // The remaining two hits come as different kinds in separate groups, and the box leaves in the
    // same step as its last apple.
    QEraseMsgResponse last = Step({Message("bomb_erase", {kAt}), Message("line_erase", {kAt})});
    EXPECT_EQ(Count(last.targets(), N::APPLE), 2);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
}

// Level is stored as a value on the element, not in its name, so a surviving pudding keeps the
// name PUDDING and the level has to be read as well.
TEST_F(Match3Obstacles, PuddingAndButtonsWearDownByLevel) {
    Open();
    QEraseElementPtr pudding = Put(kAt, N::PUDDING);
    // Set after Put, overriding whatever level the factory gave it. Two hits then go 2 to 1 and 1
    // to gone.
    pudding->SetCommonValue(Key::LEVEL, 2);
    Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::PUDDING), N::PUDDING);
    EXPECT_EQ(pudding->GetCommonValue(Key::LEVEL), 1);
    QEraseMsgResponse gone = Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::PUDDING), N::NULL_);
    EXPECT_EQ(BlockAt(gone, kAt), 10);

    QEraseElementPtr button = Put({3, 3}, N::BUTTON);
    // The lowest level, so that an ordinary hit is enough to remove the button.
    button->SetCommonValue(Key::LEVEL, 1);
    Hit({3, 3});
    EXPECT_EQ(NameOn({3, 3}, QElementLayer::OBJECT), N::NULL_);

    // A button set off by the one linked to it goes whatever its level.
    QEraseElementPtr linked = Put({1, 3}, N::BUTTON);
    // With an ordinary hit, level 3 could not be expected to vanish at once. The "button_trigger"
    // kind is what skips the countdown.
    linked->SetCommonValue(Key::LEVEL, 3);
    QEraseMsgResponse triggered = Hit({1, 3}, "button_trigger");
    EXPECT_EQ(NameOn({1, 3}, QElementLayer::OBJECT), N::NULL_);
    EXPECT_EQ(BlockAt(triggered, {1, 3}), 10);
}

// The message colour decides what is taken: colour 1 and then colour 2 use up the param "12". A
// notice from a neighbour and a direct blast work alike, which is why the two hits differ in kind.
TEST_F(Match3Obstacles, AColourBottleCollectsABottleForEachColourAndGoesWithItsLast) {
    Open();
    Put(kAt, N::COLOR_BOTTLE, "12");
    QEraseMsgResponse first = Hit(kAt, "neighbor_notify", 1);
    EXPECT_EQ(Count(first.targets(), N::BOTTLE), 1);
    // One of its two colours is still open, so the bottle stays.
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::COLOR_BOTTLE);
    QEraseMsgResponse last = Hit(kAt, "line_erase", 2);
    EXPECT_EQ(Count(last.targets(), N::BOTTLE), 1);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
    EXPECT_TRUE(Kinds(last).empty()) << "a bottle sends no wave";
}

// Three notices with colours 3, 2 and 1 meet a box that holds 1 and 2. The first yields nothing,
// the second takes a colour and queues nothing, and the third empties the box and queues its wave.
TEST_F(Match3Obstacles, AColourBoxTakesOffTheHitColourAndItsLastColourSetsOffAWave) {
    Open();
    Put(kAt, N::COLOR_BOX, "00000012");
    // A notice of another colour does not reach it.
    QEraseMsgResponse other = Hit(kAt, "neighbor_notify", 3);
    EXPECT_EQ(Count(other.targets(), N::COLOR_ROCKET), 0);
    QEraseMsgResponse first = Hit(kAt, "neighbor_notify", 2);
    EXPECT_EQ(Count(first.targets(), N::COLOR_ROCKET), 1);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::COLOR_BOX);
    // The wave belongs to the last colour; nothing may be queued while the box still stands.
    EXPECT_TRUE(Kinds(first).empty());

    QEraseMsgResponse last = Hit(kAt, "neighbor_notify", 1);
    EXPECT_EQ(Count(last.targets(), N::COLOR_ROCKET), 1);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
    // Makes sure the board offers squares for a full-screen wave, so that the next checks are
    // about the box and not about a board with nothing to hit.
    ASSERT_FALSE(QMapPickUtil::FullScreen(*play_->map).empty());
    std::vector<std::string> kinds = Kinds(last);
    // Needed because the loop below would pass without checking anything if the list were empty.
    ASSERT_FALSE(kinds.empty());
    for (const std::string& kind : kinds) EXPECT_EQ(kind, "color_box");
}

// The colours are held as a bit mask: 35 = 1 + 2 + 32, that is bits 0, 1 and 5. The colourless hit
// clears Blue (35 - 2 = 33) and the hit with colour 5 clears Red (33 - 32 = 1). What is left is
// the None bit, so the cake counts as finished at 1 and not at 0.
TEST_F(Match3Obstacles, ARainbowCakeLosesOneColourAHitAndGoesWithItsLast) {
    Open();
    // None, Blue and Red: a colourless hit takes the first of the reversed towel order it holds.
    QEraseElementPtr cake = Put(kAt, N::RAINBOW_CAKE, "35");
    QEraseMsgResponse blue = Hit(kAt);
    EXPECT_EQ(cake->GetCommonValue(Key::COLOR), 33);
    EXPECT_EQ(Count(blue.targets(), N::TOWEL), 1);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::RAINBOW_CAKE);
    QEraseMsgResponse red = Hit(kAt, "line_erase", 5);
    // Read through the pointer the test holds, which keeps the element alive although it has left
    // the board.
    EXPECT_EQ(cake->GetCommonValue(Key::COLOR), 1);
    EXPECT_EQ(Count(red.targets(), N::TOWEL), 1);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
}

// Calls the flow's stages one at a time instead of using Step, to look at the box between dealing
// and applying.
TEST_F(Match3Obstacles, ASafeBoxLosesALayerAtOnceAndGoesWithItsLast) {
    Open();
    auto box = std::dynamic_pointer_cast<QEraseSafeBoxElement>(Put(kAt, N::SAFE_BOX, "2"));
    ASSERT_TRUE(box);
    QEraseMsgResponse rsp;
    play_->flow->DealOnePattern(*Message("line_erase", {kAt}), rsp);
    // The layer goes during the reaction itself, before anything is applied.
    EXPECT_EQ(box->layerCount(), 1);
    // Losing a layer is no erase; an entry here would mean that the box itself was to be removed.
    EXPECT_TRUE(rsp.erases().empty());
    // Applying the response must not take a second layer. The next hit then finds the last one and
    // removes the box.
    play_->flow->PlayRsp(rsp);
    Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
}

// The first half covers stepping down and the fallback on the generator's own square; the second
// gives the throw a fixed landing square, so that its result can be checked exactly.
TEST_F(Match3Obstacles, GeneratorsThrowTheirPieceOrBecomeItWithNowhereToThrow) {
    Open();
    Put(kAt, N::COLLECTION2_GEN2);
    Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::COLLECTION2_GEN1);
    // The pick finds no free square on a board of blockers.
    for (int x = 0; x < 5; ++x)
        for (int y = 1; y < 5; ++y)
            if (QCoordinate{x, y} != kAt) Put({x, y}, N::STONE_L4);
    // The generator is on its last level and would now throw its piece. With no target to pick, it
    // turns into COLLECTION2 where it stands.
    Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::COLLECTION2);

    // With a square the level's introduction reserved, the piece lands there in place of a piece.
    Open();
    // A new page is begun on the map already opened. The target of 99 NORMAL_F cannot be met by
    // what the test lays, so the level does not end as won.
    QEraseMapData page = match3test::RecordOf(kOpen);
    page.targets = {{"NORMAL_F", 99, false}};
    page.limit = 10;
    page.introCellKey = "collection_gen";
    page.introCells = {{4, 4}};
    play_->Begin(page);
    // Dropping is switched off before the start, so that nothing falls into or out of the squares
    // the test compares.
    play_->flow->DisableDrop();
    play_->flow->Start(play_->map, true);
    // The reserved square is filled on purpose: the thrown piece must replace a standing piece,
    // not just enter an empty square.
    Put({4, 4}, N::NORMAL_C);
    Put(kAt, N::COLLECTION1_GEN1);
    QEraseMsgResponse rsp = Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
    EXPECT_EQ(NameOn({4, 4}, QElementLayer::OBJECT), N::COLLECTION1);
    // Both ends of the throw are kept busy for the same time, the square the generator left and
    // the one the piece lands on.
    EXPECT_EQ(BlockAt(rsp, kAt), 15);
    EXPECT_EQ(BlockAt(rsp, {4, 4}), 15);
}

// Gives the page a creator with one possible drop, LINE_H, so that the outcome does not depend on
// a random choice.
TEST_F(Match3Obstacles, AGiftBoxStepsDownAndBecomesItsDropWithNowhereToThrowIt) {
    QEraseMapData page = match3test::RecordOf(kOpen);
    page.targets = {{"NORMAL_F", 99, false}};
    page.limit = 10;
    page.magicBoxCreator = QEraseMapData::CreatorData{{{"LINE_H", 1}}, 0};
    play_ = std::make_unique<Play>(kOpen);
    // The map is built again from this page, since the one made by Play does not carry the
    // creator. It has to be in place, with its pieces laid, before the play begins and starts.
    play_->map = std::make_shared<QEraseMap>(page, nullptr, true);
    match3test::Lay(*play_->map, kOpen);
    play_->Begin(page);
    play_->Start();
    Put(kAt, N::GIFT_BOX2);
    Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::GIFT_BOX1);
    // Starts at y = 0, unlike the loop in the generator test, so that the corner pieces are
    // replaced too and every square but the box's own holds a blocker.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (QCoordinate{x, y} != kAt) Put({x, y}, N::STONE_L4);
    Hit(kAt);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::LINE_H);
}

// The two reserved squares fix where bubbles may form. The first hit merely lowers the level from
// 2 to 1; the second sets the machine off, after which it reads 1 again instead of 0 and is still
// standing.
TEST_F(Match3Obstacles, ABubbleMachineFillsUpAgainAndBubblesOnlyStandingObjects) {
    Open();
    QEraseMapData page = match3test::RecordOf(kOpen);
    page.targets = {{"NORMAL_F", 99, false}};
    page.limit = 10;
    page.introCellKey = "bubble_machine";
    page.introCells = {{0, 3}, {1, 3}};
    play_->Begin(page);
    play_->flow->DisableDrop();
    play_->flow->Start(play_->map, true);
    QEraseElementPtr machine = Put(kAt, N::BUBBLE_MACHINE);
    machine->SetCommonValue(Key::LEVEL, 2);
    Hit(kAt);
    EXPECT_EQ(machine->GetCommonValue(Key::LEVEL), 1);

    Put({0, 3}, N::NORMAL_C);
    Put({1, 3}, N::NORMAL_D);
    // The piece at (1, 3) goes in the same step, so no bubble forms there.
    QEraseMsgResponse rsp = Step({Message("line_erase", {kAt}), Message("line_erase", {{1, 3}})});
    EXPECT_EQ(machine->GetCommonValue(Key::LEVEL), 1);
    EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::BUBBLE_MACHINE);
    EXPECT_EQ(NameOn({0, 3}, QElementLayer::BUBBLE), N::BUBBLE);
    EXPECT_EQ(NameOn({1, 3}, QElementLayer::BUBBLE), N::NULL_);
}

// One message covers three squares: an empty one, one with a piece and one with a blocker. The
// first two must receive the new element and the third must not, which gives two generated
// elements.
TEST_F(Match3Obstacles, SpreadMessagesGrowFoamHoneyAndGrassUnlessTheirLayerIsTaken) {
    struct Case {
        const char* kind;
        N made;
        QElementLayer layer;
        N blocker;  // an element on the layer that stops it
    };
    // Honey and special grass are stopped by something on their own layer. Foam is stopped by ice
    // although that lies on a different layer from FOAM.
    const Case cases[] = {
        {"create_spread_sand", N::FOAM, QElementLayer::FOAM, N::ICE_1},
        {"create_honey", N::HONEY, QElementLayer::JELLY, N::JELLY_L1},
        {"create_special_grass", N::SPECIAL_GRASS, QElementLayer::ICE, N::ICE_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Open();
        Put({3, 3}, N::NORMAL_B);
        Put({1, 3}, c.blocker);
        auto spread = Message(c.kind, {kAt, {3, 3}, {1, 3}});
        // Both ends of the ignored range are the same, so exactly group 77 is covered; the made
        // elements take this range over from the message.
        spread->ignore_begin = spread->ignore_end = 77;
        QEraseMsgResponse rsp = Step({spread});
        EXPECT_EQ(NameOn(kAt, c.layer), c.made);
        EXPECT_EQ(NameOn({3, 3}, c.layer), c.made);
        // Finds where the blocker lies: on ICE if that layer holds something, otherwise on JELLY.
        const QElementLayer blockerLayer =
            play_->map->GetElement({1, 3}, QElementLayer::ICE) ? QElementLayer::ICE : QElementLayer::JELLY;
        // When blocker and growth share a layer, the blocker's name must still be there. For foam
        // the layers differ, so the FOAM layer has to be empty.
        EXPECT_EQ(NameOn({1, 3}, c.layer), blockerLayer == c.layer ? c.blocker : N::NULL_);
        EXPECT_EQ(rsp.gens().size(), 2u);
        // What a spread makes ignores the blast that broke its jar.
        EXPECT_FALSE(play_->map->GetElement(kAt, c.layer)->HandleMsg(77));
    }
}

// The jar leaves in the step that breaks it, while its spread is still a queued message. The
// number of messages is checked, not their kind.
TEST_F(Match3Obstacles, JarsAndPotsLeaveAndSpreadTheirMessage) {
    for (N jar : {N::SPREAD_SAND_JAR1, N::HONEY_JAR, N::FLOWERPOT1}) {
        SCOPED_TRACE(base::EnumName(jar));
        Open();
        Put(kAt, jar);
        QEraseMsgResponse rsp = Hit(kAt);
        EXPECT_EQ(NameOn(kAt, QElementLayer::OBJECT), N::NULL_);
        EXPECT_EQ(Kinds(rsp).size(), 1u);
    }
}

}  // namespace
