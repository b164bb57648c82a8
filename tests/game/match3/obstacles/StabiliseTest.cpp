/*
 * Checks what the rules do to a board once a move has come to rest: foam growth, toggling boxes,
 * collecting shells and bears, refilling mouse holes and leaving through an exit. A test builds a
 * page with its elements in place, makes a map from it, and calls the stabilising function
 * directly instead of playing a cascade. The move just made is faked as a response that holds its
 * messages, so the board itself is untouched by it. Results are read from the return value, from
 * the response the function fills, or from the board, for foam after a few ticks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../rules/RulesFixture.h"
#include "game/match3/model/QEraseFoamElement.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QStableUtil.h"

namespace {

using match3test::Play;
using N = QElementName;

// One element of the page, with layer and name as the strings used in map data. An empty param
// means that none is written.
struct Placed {
    QCoordinate co;
    const char* layer;
    const char* name;
    const char* param = "";
};

class Match3Stabilise : public ::testing::Test {
protected:
    void SetUp() override {
        match3test::LoadShippedRulesTables();
        QPatternHelper::Reset();
    }

    // A play whose board is built with the given elements, so that it knows from its build which
    // kinds it holds; the pieces of the layout are laid afterwards.
    Play& Build(std::vector<std::string> rows, const std::vector<Placed>& placed, int mouseRefresh = 0,
                std::vector<QCoordinate> exits = {}) {
        // A square whose object the build places holds no piece of the layout.
        for (const Placed& p : placed)
            if (std::string_view(p.layer) == "OBJECT")
                rows[rows.size() - 1 - static_cast<std::size_t>(p.co.y)][static_cast<std::size_t>(p.co.x)] =
                    '.';
        // Uses the rows after the placed objects' squares were blanked, so that a layout piece is
        // not laid over an object later on.
        play_ = std::make_unique<Play>(rows);
        QEraseMapData page = match3test::RecordOf(rows);
        page.targets = {{"NORMAL_F", 99, false}};
        page.limit = 10;
        page.mouseRefreshCount = mouseRefresh;
        page.collectionTarget.collectPos = std::move(exits);
        for (const Placed& p : placed) {
            // Looked up anew for each placed element. The pointer must not be kept across turns of
            // the loop, because push_back may move the layers in memory.
            QEraseMapData::LayerData* layer = nullptr;
            for (auto& existing : page.layers)
                if (existing.layer == p.layer) layer = &existing;
            if (layer == nullptr) {
                QEraseMapData::LayerData fresh;
                fresh.layer = p.layer;
                // A fresh layer needs an entry for every square, so it is filled with "NULL" and
                // then written by index.
                fresh.elements.assign(static_cast<std::size_t>(page.width * page.height), "NULL");
                page.layers.push_back(std::move(fresh));
                layer = &page.layers.back();
            }
            // Page data runs row by row from row 0, so (2, 1) on a board five wide is entry 1 * 5
            // + 2 = 7. The layout strings run the other way, with row 0 last.
            const auto i = static_cast<std::size_t>(p.co.y * page.width + p.co.x);
            layer->elements[i] = p.name;
            // Params are optional for a layer: the list is sized to match the elements on the
            // first param, and a later resize keeps what was written before.
            if (*p.param != '\0') {
                layer->eleParams.resize(layer->elements.size());
                layer->eleParams[i] = p.param;
            }
        }
        // Replaces the map Play made from the rows alone. The pieces are laid on the new map
        // before Begin and Start, so that the play starts on the complete board.
        play_->map = std::make_shared<QEraseMap>(page, nullptr, true);
        match3test::Lay(*play_->map, rows);
        play_->Begin(page);
        play_->Start();
        return *play_;
    }

    // A fresh group id per message lets a test ask later whether an element takes that very
    // message.
    QEraseMsgPtr Message(std::string_view kind, std::vector<QCoordinate> cells) {
        auto msg = QPatternHelper::CreateEraseMsg(kind, std::move(cells), 0, 0);
        msg->group_id = QPatternHelper::GetUniqueId();
        return msg;
    }
    // Records the messages without dealing them. The checks can read which squares the move
    // touched, while no piece is erased and no obstacle worn down.
    QEraseMsgResponse Move(std::vector<QEraseMsgPtr> msgs) {
        QEraseMsgResponse rsp;
        for (const auto& msg : msgs) rsp.Pattern(msg);
        return rsp;
    }
    N NameOn(QCoordinate co, QElementLayer layer = QElementLayer::OBJECT) const {
        const QEraseElementPtr& e = play_->map->GetElement(co, layer);
        return e ? e->name() : N::NULL_;
    }

    // Null until Build has run.
    std::unique_ptr<Play> play_;
};

// No two neighbouring squares hold the same letter, so no match lies ready at the start.
const std::vector<std::string> kPieces{"ABCDE", "BCDEA", "CDEAB", "DEABC", "cABCD"};

// The foam stands at (2, 2). The far match has its nearest square at (2, 4), two rows off; the
// second case includes (2, 1), right beside the foam; the third hits the foam itself. Only the
// first may let it grow.
TEST_F(Match3Stabilise, FoamGrowsOnlyAfterAMoveThatLeftItAlone) {
    struct Case {
        const char* what;
        std::vector<QCoordinate> cells;
        bool grows;
    };
    const Case cases[] = {
        {"a match far away", {{0, 4}, {1, 4}, {2, 4}}, true},
        {"a match beside the foam", {{1, 1}, {2, 1}, {3, 1}}, false},
        {"a blast on the foam", {{2, 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play& play = Build(kPieces, {{{2, 2}, "FOAM", "FOAM"}});
        // The flag is set while the map is built, which is why the foam comes from the page and is
        // not put on afterwards.
        ASSERT_TRUE(play.map->haveFoam);
        // Three cells stand for a match and a single one for a blast.
        const char* kind = c.cells.size() == 3 ? "three" : "line_erase";
        QEraseMsgResponse move = Move({Message(kind, c.cells)});
        EXPECT_EQ(QStableUtil::CheckSpreadSand(move, *play.flow), c.grows);
        if (!c.grows) continue;
        ASSERT_FALSE(QMapPickUtil::GetFoamList(*play.map).empty());
        // The check only sets the growth going; the new foam appears as the timeline moves, so
        // four ticks are run before counting.
        const std::uint32_t start = play.flow->timeline().CurrentTick();
        int foams = 0;
        while (play.flow->timeline().CurrentTick() < start + 4) play.Tick();
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) foams += NameOn({x, y}, QElementLayer::FOAM) == N::FOAM ? 1 : 0;
        // The old foam and one new one. The whole board is counted because the test does not fix
        // which neighbour is taken.
        EXPECT_EQ(foams, 2);
    }
}

TEST_F(Match3Stabilise, FoamGrowingOverASpecialKeepsItUnderTheFoam) {
    // Every square beside the foam holds a line piece, so the foam can only grow over one.
    Play& play = Build({"ABCDE", "BCDEA", "CDEAB", "hDABC", "EhCDE"}, {{{0, 0}, "FOAM", "FOAM"}});
    // The match in the top row stays clear of the foam at (0, 0), so growth is allowed.
    QEraseMsgResponse move = Move({Message("three", {{2, 4}, {3, 4}, {4, 4}})});
    ASSERT_TRUE(QStableUtil::CheckSpreadSand(move, *play.flow));
    const std::uint32_t start = play.flow->timeline().CurrentTick();
    while (play.flow->timeline().CurrentTick() < start + 4) play.Tick();
    int grown = 0;
    for (QCoordinate co : {QCoordinate{1, 0}, QCoordinate{0, 1}}) {
        // Yields null where no foam grew, which is expected for one of the two neighbours.
        auto foam = std::dynamic_pointer_cast<QEraseFoamElement>(play.map->GetElement(co, QElementLayer::FOAM));
        if (!foam) continue;
        ++grown;
        EXPECT_TRUE(foam->hasSpecial());
        // The line piece must still lie on the OBJECT layer: the foam covers it and merely notes
        // that it is there.
        EXPECT_EQ(NameOn(co), N::LINE_H);
    }
    // One foam grows per move, even with two neighbours to choose from.
    EXPECT_EQ(grown, 1);
}

// The name is the state: JEWELRY_BOX1 is open and JEWELRY_BOX2 closed. The match runs along x = 1,
// so it touches the box at (0, 2), while both boxes at x = 4 are left alone and change over.
TEST_F(Match3Stabilise, JewelryBoxesUntouchedByAMoveToggle) {
    Play& play = Build(kPieces, {{{0, 2}, "OBJECT", "JEWELRY_BOX1"},
                                 {{4, 2}, "OBJECT", "JEWELRY_BOX1"},
                                 {{4, 0}, "OBJECT", "JEWELRY_BOX2"}});
    ASSERT_FALSE(QMapPickUtil::GetJewelryBoxs(*play.map).empty());
    // The match beside the left box keeps it open; the right one closes and the closed one opens.
    auto match = Message("three", {{1, 1}, {1, 2}, {1, 3}});
    QEraseMsgResponse move = Move({match});
    EXPECT_TRUE(QStableUtil::CheckJewelBox(move, *play.flow));
    EXPECT_EQ(NameOn({0, 2}), N::JEWELRY_BOX1);
    EXPECT_EQ(NameOn({4, 2}), N::JEWELRY_BOX2);
    EXPECT_EQ(NameOn({4, 0}), N::JEWELRY_BOX1);
    // The box that has just opened does not take the messages of the move it opened after.
    EXPECT_FALSE(play.map->GetElement({4, 0}, QElementLayer::OBJECT)->HandleMsg(match->group_id));
}

// Goes through the conditions in turn: one shell not yet at SHELL1, then all at SHELL1 but one
// square busy, then all ready. Just the last call may collect, and it takes both together.
TEST_F(Match3Stabilise, ShellsAreCollectedOnlyAllAtOnce) {
    Play& play = Build(kPieces, {{{1, 2}, "OBJECT", "SHELL1"}, {{3, 2}, "OBJECT", "SHELL2"}});
    QEraseMsgResponse waiting;
    EXPECT_FALSE(QStableUtil::StablizeShell(waiting, *play.flow));
    EXPECT_TRUE(waiting.erases().empty());

    // The SHELL2 is swapped for a SHELL1 by hand, since no hits are dealt in this test.
    play.map->RemoveElement({3, 2}, QElementLayer::OBJECT);
    play.map->SetElement({3, 2}, QEraseElementFactory::Create(N::SHELL1), true);
    // A shell still busy on its square holds the set back.
    play.map->GetCell({3, 2})->SetBlockCount(1);
    QEraseMsgResponse blocked;
    EXPECT_FALSE(QStableUtil::StablizeShell(blocked, *play.flow));
    play.map->GetCell({3, 2})->SetBlockCount(0);

    QEraseMsgResponse all;
    EXPECT_TRUE(QStableUtil::StablizeShell(all, *play.flow));
    EXPECT_EQ(all.erases().size(), 2u);
    // Each collected shell also keeps its square busy while it goes.
    EXPECT_EQ(all.blockCells().size(), 2u);
}

// Three empty holes and a refresh count of 2. The first chain over fills none, the next call fills
// two, and a further call adds none: the count is a level to fill up to, not a number added per
// call, or the third hole would get a mouse.
TEST_F(Match3Stabilise, MouseHolesRefillAfterACascadeButNotAtTheFirstChainOver) {
    Play& play = Build(kPieces,
                       {{{1, 2}, "OBJECT", "MOUSE_HOLE", "0"},
                        {{3, 2}, "OBJECT", "MOUSE_HOLE", "0"},
                        {{2, 3}, "OBJECT", "MOUSE_HOLE", "0"}},
                       2);
    // Counts holes that show a mouse now; a hole in any other state is left out.
    auto mice = [&] {
        int count = 0;
        for (QCoordinate co : {QCoordinate{1, 2}, QCoordinate{3, 2}, QCoordinate{2, 3}}) {
            auto hole = std::dynamic_pointer_cast<QEraseMouseHoleElement>(
                play.map->GetElement(co, QElementLayer::OBJECT));
            if (hole && hole->holeState() == QEraseMouseHoleElement::HoleState::MOUSE) ++count;
        }
        return count;
    };
    EXPECT_FALSE(QStableUtil::StablizeMouseHole(*play.flow, true));
    EXPECT_EQ(mice(), 0);
    // The result is false although two holes are filled by this call, so it cannot be used to tell
    // whether anything was refilled.
    EXPECT_FALSE(QStableUtil::StablizeMouseHole(*play.flow, false));
    EXPECT_EQ(mice(), 2);
    EXPECT_FALSE(QStableUtil::StablizeMouseHole(*play.flow, false));
    EXPECT_EQ(mice(), 2);
}

// The bear covers several squares, and ice on one of them is enough to hold it. Removing that ice
// is the sole difference between the two calls.
TEST_F(Match3Stabilise, ABearIsFreedOnlyOnceNoCellItCoversHoldsIce) {
    Play& play = Build(kPieces, {{{2, 1}, "BEAR", "BEAR", "1"}, {{2, 1}, "ICE", "ICE_1"}});
    QEraseElementPtr bear = play.map->GetElement({2, 1}, QElementLayer::BEAR);
    ASSERT_TRUE(bear);
    // With a bear of one square the test would not show that all its cells are looked at.
    ASSERT_GT(bear->GetCoordinates().size(), 1u);
    // Ice on one of its cells keeps it; each other cell it covers is clear.
    QEraseMsgResponse iced;
    QStableUtil::StablizeDropDone(iced, *play.flow);
    // Searches for the bear itself, as the response might list other elements too.
    EXPECT_TRUE(std::find(iced.erases().begin(), iced.erases().end(), bear) == iced.erases().end());

    play.map->RemoveElement({2, 1}, QElementLayer::ICE);
    QEraseMsgResponse clear;
    EXPECT_TRUE(QStableUtil::StablizeDropDone(clear, *play.flow));
    EXPECT_TRUE(std::find(clear.erases().begin(), clear.erases().end(), bear) != clear.erases().end());
}

// The page has one exit, at (1, 0). Three calls separate the conditions: resting away from the
// exit, falling on the exit, and resting on it.
TEST_F(Match3Stabilise, ACollectionPieceLeavesThroughAnExitOnceAtRest) {
    Play& play =
        Build(kPieces, {{{1, 0}, "OBJECT", "COLLECTION1"}, {{3, 2}, "OBJECT", "COLLECTION2"}}, 0, {{1, 0}});
    QEraseElementPtr atExit = play.map->GetElement({1, 0}, QElementLayer::OBJECT);
    QEraseElementPtr elsewhere = play.map->GetElement({3, 2}, QElementLayer::OBJECT);
    ASSERT_TRUE(atExit && elsewhere);
    QEraseMsgResponse away;
    EXPECT_FALSE(QStableUtil::CollectAtExit(away, *play.flow, *elsewhere, {3, 2}));
    // Still falling through the exit.
    atExit->dropInfo().AddDrop({1, 1}, {1, 0}, 0, QEraseDropType::NORMAL);
    QEraseMsgResponse falling;
    EXPECT_FALSE(QStableUtil::CollectAtExit(falling, *play.flow, *atExit, {1, 0}));
    // Clearing the drop is the only change before the last call, so being at rest is what decides.
    atExit->dropInfo().Clear();
    QEraseMsgResponse resting;
    EXPECT_TRUE(QStableUtil::CollectAtExit(resting, *play.flow, *atExit, {1, 0}));
    ASSERT_EQ(resting.erases().size(), 1u);
    EXPECT_EQ(resting.erases().front(), atExit);
}

}  // namespace
