// The editor's board and its controller without a window: edits, the record they write, and
// levels read back as they were saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/EnumNames.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/view/LadderItem.h"
#include "game/tools/editor/EditorTables.h"
#include "game/tools/editor/QEditorEraseMap.h"
#include "game/tools/editor/QEditorEraseMapController.h"
#include "game/tools/editor/QEditorUIBuilder.h"

namespace {

using N = QElementName;
using L = QElementLayer;

// Every test gets its own fixture object, so the controller starts untouched each time, while the
// element table is loaded once for the suite and shared through the table manager.
class EditorMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { editortest::LoadElementTable(); }
    // Puts a record together the way a level is saved, in two halves: the map writes its part
    // first, then the controller adds its own to the same record. The layer list is emptied
    // beforehand so that the tests can count exactly the layers those two calls wrote.
    static QEraseMapData Saved(const QEditorEraseMapController& controller) {
        QEraseMapData record;
        record.layers.clear();
        controller.eraseMap().Save(record);
        controller.Save(record);
        return record;
    }
    // Finds a layer by its exact name. The result points into the record, so it is valid only
    // while that record lives and its layer list is unchanged; a name that was not written gives
    // null.
    static const QEraseMapData::LayerData* Layer(const QEraseMapData& record, const std::string& name) {
        for (const auto& layer : record.layers)
            if (layer.layer == name) return &layer;
        return nullptr;
    }
    QEditorEraseMapController controller;  // 9 x 11, no view
};

TEST_F(EditorMap, DefaultBoardSavesOneRandomLayerAndTopRowGenerators) {
    controller.FillDefaultMap();
    EXPECT_EQ(controller.CountCellInMap(), 99);
    const QEraseMapData record = Saved(controller);
    // Stops the test here if the count is wrong, because the next lines index layer 0.
    ASSERT_EQ(record.layers.size(), 1u);
    EXPECT_EQ(record.layers[0].layer, "OBJECT");
    EXPECT_TRUE(std::all_of(record.layers[0].elements.begin(), record.layers[0].elements.end(),
                            [](const std::string& n) { return n == "RANDOM"; }));
    // No cell carries a parameter, so the list stays empty instead of holding 99 blank strings.
    EXPECT_TRUE(record.layers[0].eleParams.empty());
    ASSERT_EQ(record.genPositions.size(), 9u);
    for (const auto& gen : record.genPositions) {
        // Rows count from 0 at the bottom, so 10 is the top row of 11. With 9 entries this makes
        // one generator per column.
        EXPECT_EQ(gen.y, 10);
        EXPECT_EQ(gen.creator, 0);
    }
    // No sub-areas: the board is the one area.
    EXPECT_EQ(record.basePoint, QCoordinate(0, 0));
    EXPECT_EQ(record.subAreaWidth, 9);
    EXPECT_EQ(record.subAreaHeight, 11);
    // One entry per column, even though nothing has been queued yet.
    EXPECT_EQ(record.prePlacedElement.size(), 9u);
}

TEST_F(EditorMap, LayersWriteNullForCutCellsAndParamsWhereGiven) {
    controller.FillDefaultMap();
    // Three neighbouring cells of the bottom row get three different edits: a cut, a floor tile
    // that leaves the object above it alone, and an object with a parameter.
    controller.SetElement({0, 0}, N::NULL_, {}, QCellShape::CENTER);
    controller.SetElement({1, 0}, N::ICE_1, {}, QCellShape::CENTER);
    controller.SetElement({2, 0}, N::BUTTON, "3", QCellShape::CENTER);
    const QEraseMapData record = Saved(controller);
    const auto* ice = Layer(record, "ICE");
    const auto* object = Layer(record, "OBJECT");
    ASSERT_TRUE(ice && object);
    EXPECT_EQ(ice->elements[0], "NULL");
    EXPECT_EQ(ice->elements[1], "ICE_1");
    EXPECT_EQ(ice->elements[2], "NULL") << "only the object layer spells a bare square EMPTY";
    EXPECT_EQ(object->elements[0], "NULL");
    // Ice lies in a layer of its own, so the default object in the same cell survives.
    EXPECT_EQ(object->elements[1], "RANDOM");
    EXPECT_EQ(object->elements[2], "BUTTON");
    // A single parameter is enough to make the list full length, one entry per cell with blanks
    // where there is none. This keeps its index in step with the element list.
    ASSERT_EQ(object->eleParams.size(), 99u);
    EXPECT_EQ(object->eleParams[2], "3");
    EXPECT_EQ(object->eleParams[1], "");
    EXPECT_TRUE(ice->eleParams.empty());
}

TEST_F(EditorMap, PlacingKeepsToTheBoardAndBringsCutCellsBack) {
    controller.FillDefaultMap();
    // An apple box covers 2 x 2 from its anchor: at the right edge one column would fall outside.
    controller.SetElement({8, 3}, N::APPLE_BOX, "8", QCellShape::CENTER);
    // The refused box leaves the old object in place; nothing is half written at the anchor.
    EXPECT_EQ(controller.eraseMap().ObjectName({8, 3}), N::RANDOM);
    controller.SetElement({7, 3}, N::APPLE_BOX, "8", QCellShape::CENTER);
    // Anchored at x 7 the box takes columns 7 and 8 and rows 3 and 4. Its far corner answers with
    // the box's name on the live board, unlike in the saved record.
    EXPECT_EQ(controller.eraseMap().ObjectName({8, 4}), N::APPLE_BOX);
    const QEraseMapData boxed = Saved(controller);
    // Written at its anchor only; the squares it covers read EMPTY.
    EXPECT_EQ(Layer(boxed, "OBJECT")->elements[7 + 3 * 9], "APPLE_BOX");
    // The index is x + y * 9, so the anchor (7, 3) is entry 34 and the far corner (8, 4) is entry
    // 44.
    EXPECT_EQ(Layer(boxed, "OBJECT")->elements[8 + 4 * 9], "EMPTY");

    controller.RemoveCell({4, 4});
    EXPECT_FALSE(controller.eraseMap().IsInside({4, 4}));
    controller.SetElement({4, 4}, N::WOOD_1, {}, QCellShape::CENTER);
    EXPECT_TRUE(controller.eraseMap().IsInside({4, 4}));
    // A cell brought back by a wood tile has a bare object layer; it does not regain the RANDOM
    // that it held before the cut.
    EXPECT_EQ(controller.eraseMap().ObjectName({4, 4}), N::EMPTY);
    EXPECT_EQ(controller.eraseMap().GetElement({4, 4}, L::WOOD)->name(), N::WOOD_1);
    // Above the board an object goes to the column's queue; a floor tile goes nowhere.
    controller.SetElement({2, 11}, N::LINE_H, {}, QCellShape::CENTER);
    controller.SetElement({2, 12}, N::ICE_1, {}, QCellShape::CENTER);
    // Row 11 is the first one above the board. One queued element after two calls shows that the
    // ice was dropped.
    ASSERT_EQ(controller.eraseMap().GetAllPrePlacedElements().size(), 1u);
    EXPECT_EQ(controller.eraseMap().GetAllPrePlacedElements()[0]->name(), N::LINE_H);
}

TEST_F(EditorMap, QueueSavesUpToItsFirstGapAndResizeEmptiesIt) {
    controller.FillDefaultMap();
    // The slots become rows 11, 12 and 14. Row 13 is the gap, so the piece in row 14 is held by
    // the board but left out of the record.
    for (int slot : {0, 1, 3}) controller.SetPrePlaceElement({5, 11 + slot}, N::NORMAL_A);
    EXPECT_EQ(Saved(controller).prePlacedElement[5].elements,
              (std::vector<std::string>{"NORMAL_A", "NORMAL_A"}));

    controller.SetMapSize(10, 11);
    const QEditorEraseMap& map = controller.eraseMap();
    EXPECT_EQ(map.width(), 10);
    // Growing from 9 to 10 columns adds column 9, which must come filled like the default board
    // and not as cut cells.
    for (int y = 0; y < 11; ++y) EXPECT_EQ(map.ObjectName({9, y}), N::RANDOM);
    EXPECT_TRUE(map.GetAllPrePlacedElements().empty());
    EXPECT_EQ(map.prePlacedSlots(), 11);
    // Cell (3, 10) got its generator from the default fill, and the resize must not reset it.
    EXPECT_EQ(map.GetExtraInfo({3, 10})->dropIndex, 0) << "what lay inside the old box stays";
}

TEST_F(EditorMap, ButtonChainsLinkTheFirstToTheLastOnlyWhenTheyTouch) {
    controller.FillDefaultMap();
    // Looks the cell up afresh on every call, since an edit may replace the element. The pointer
    // is borrowed from the board's own smart pointer, and is null when the cell holds something
    // other than a button.
    auto button = [&](QCoordinate co) {
        return dynamic_cast<QEraseButtonElement*>(controller.eraseMap().GetElement(co, L::OBJECT).get());
    };
    // The cells are placed in walking order around a 2 x 2 square. Each button points back to the
    // one before it, and since (0, 1) touches (0, 0), the first points to the last.
    for (QCoordinate co : {QCoordinate(0, 0), QCoordinate(1, 0), QCoordinate(1, 1), QCoordinate(0, 1)})
        controller.SetButton(co, "2", 0);
    EXPECT_EQ(button({0, 0})->lastCo(), QCoordinate(0, 1)) << "a closed ring";
    EXPECT_EQ(button({1, 1})->lastCo(), QCoordinate(1, 0));
    for (QCoordinate co : {QCoordinate(4, 0), QCoordinate(5, 0), QCoordinate(6, 0)})
        controller.SetButton(co, "2", 1);
    // The ends (4, 0) and (6, 0) are two columns apart, so the first button has nothing to point
    // back to.
    EXPECT_EQ(button({4, 0})->lastCo(), QCoordinate::invalid) << "a line";
    EXPECT_EQ(button({6, 0})->lastCo(), QCoordinate(5, 0));

    // The same cell and chain again changes only the level; no number means 5.
    const int id = button({5, 0})->id();
    controller.SetButton({5, 0}, "4", 1);
    EXPECT_EQ(button({5, 0})->id(), id);
    EXPECT_EQ(button({5, 0})->level(), 4);
    controller.SetButton({5, 0}, "", 1);
    EXPECT_EQ(button({5, 0})->level(), 5);
    // Setting the same cell three times must not list it three times in the chain.
    EXPECT_EQ(controller.buttonLinks().at(1).size(), 3u);
    // Painting over a button takes it out of its chain.
    controller.SetElement({5, 0}, N::NORMAL_A, {}, QCellShape::CENTER);
    // The other two keep their order, and the chain is not split although its cells no longer
    // touch.
    EXPECT_EQ(controller.buttonLinks().at(1), (std::vector<QCoordinate>{{4, 0}, {6, 0}}));
}

TEST_F(EditorMap, LadderPiecesFollowTheirPlaceInTheChain) {
    using T = QMatch3::LadderItemType;
    // Cells are added from the bottom up, and that order decides the pieces. Chain 0 gets four
    // cells and chain 1 three, so the two differ in both start and length.
    for (int y = 0; y < 4; ++y) controller.SetLadder({2, y}, 0);
    for (int y = 5; y < 8; ++y) controller.SetLadder({6, y}, 1);
    const auto& pieces = controller.ladderPieces();
    EXPECT_EQ(pieces.at({2, 0}), T::FloorBottom);
    EXPECT_EQ(pieces.at({2, 1}), T::Rope);
    EXPECT_EQ(pieces.at({2, 2}), T::Locked);
    // Only the four-cell chain has a piece above the lock.
    EXPECT_EQ(pieces.at({2, 3}), T::FloorUp);
    EXPECT_EQ(pieces.at({6, 5}), T::Rope) << "a later chain starts on a rope";
    EXPECT_EQ(pieces.at({6, 7}), T::Locked) << "three cells: the third is the lock";
}

TEST_F(EditorMap, SaveThenLoadKeepsMarksChainsAndQueue) {
    controller.FillDefaultMap();
    // Each kind of mark goes on a different cell, so a mark read back into the wrong grid would
    // show up in the comparison.
    controller.SetCellWeightType({1, 1}, 1);
    controller.SetItemBoosterType({2, 2}, 2);
    controller.SetGiftBoxWeightType({3, 3}, 1);
    controller.SetCollectionWeightType({4, 4}, 2);
    controller.SetIntroCell({5, 5}, true);
    controller.SetButton({0, 0}, "1", 0);
    controller.SetButton({1, 0}, "1", 0);
    controller.SetLadder({7, 1}, 0);
    controller.SetLadder({7, 2}, 0);
    controller.SetPrePlaceElement({3, 11}, N::BOMB);
    controller.SetCollectionDrop({0, 10});
    controller.SetCollectPoint({8, 0});
    QEraseMapData record = Saved(controller);
    // Loading refuses a generator whose creator index has no entry, so the list needs at least
    // one.
    record.creators.resize(1);  // generators name creator 0

    QEditorEraseMapController again;
    again.Load(record);
    // Both sides are saved afresh instead of being compared with the loaded record, whose creator
    // list was changed by hand.
    EXPECT_EQ(Saved(again), Saved(controller));
    // These read the loaded controller directly, because something missing from both saves would
    // still compare equal.
    EXPECT_EQ(again.cellWeights().Get(1, 1), 1);
    EXPECT_EQ(again.itemBoosters().Get(2, 2), 2);
    EXPECT_TRUE(again.introCells().Get(5, 5));
    EXPECT_EQ(again.buttonLinks().at(0).size(), 2u);
    EXPECT_EQ(again.eraseMap().GetAllPrePlacedElements().at(0)->name(), N::BOMB);
}

TEST_F(EditorMap, RecordsThatDoNotFitAreRefusedWhole) {
    // A sound 2 x 2 level that each case spoils in one place, so a refusal can have only that
    // cause.
    QEraseMapData base;
    base.width = 2;
    base.height = 2;
    base.layers = {{"OBJECT", {"RANDOM", "RANDOM", "RANDOM", "RANDOM"}, {}}};
    base.creators.resize(1);
    struct Case {
        const char* what;
        std::function<void(QEraseMapData&)> spoil;
    };
    // Layer and element names are matched with their case: "object" and "Random" are as unknown as
    // any other text.
    const Case cases[] = {
        {"creator index",
         [](QEraseMapData& r) {
             // The base has one creator, so index 0 is the only valid one and 3 points past the
             // end.
             r.genPositions = {{0, 1, 3}};
         }},
        {"layer name", [](QEraseMapData& r) { r.layers[0].layer = "object"; }},
        {"element name", [](QEraseMapData& r) { r.layers[0].elements[1] = "Random"; }},
        {"button chain twice",
         [](QEraseMapData& r) {
             // The two chains hold different cells; it is the repeated chain number 0 that makes
             // the record invalid.
             r.buttonInfo = {{0, {{0, 0}}}, {0, {{1, 0}}}};
         }},
    };
    for (const Case& c : cases) {
        // A new copy and a new controller per case keep one fault from reaching the next.
        QEraseMapData record = base;
        c.spoil(record);
        QEditorEraseMapController editor;
        EXPECT_THROW(editor.Load(record), QEraseMapDataError) << c.what;
    }
    // The unspoiled base must load, or the refusals above would prove nothing. Its 4 cells also
    // show that loading replaces the default 9 x 11 board.
    QEditorEraseMapController editor;
    EXPECT_NO_THROW(editor.Load(base));
    EXPECT_EQ(editor.CountCellInMap(), 4);
}

}  // namespace

namespace {

using QMatch3Editor::QEditorUIBuilder;

// Menus are returned by value and hold their own selection state, so one dialog's choice must not
// appear in the next list built.
TEST(EditorPalettes, ListsAreFreshAndStartWhereTheyAreTold) {
    GuiList<QElementName> first = QEditorUIBuilder::BuildObjectNormalMenu();
    // Written through the reference that GetItem returns, so this changes the list itself.
    first.GetItem(0).selected = true;
    first.currentIndex = 3;
    const GuiList<QElementName> second = QEditorUIBuilder::BuildObjectNormalMenu();
    EXPECT_FALSE(second.IsSelected(0));
    EXPECT_EQ(second.currentIndex, 0);

    // The dialog's wood colours start on "无", its gem colours on purple.
    const GuiList<ElementColor> wood = QEditorUIBuilder::BuildColorMenu(5);
    const GuiList<ElementColor> gem = QEditorUIBuilder::BuildColorMenuWithoutNone(4);
    // Names and ids are held side by side under one current index; checking both catches lists
    // that have slipped against each other.
    EXPECT_EQ(wood.names[static_cast<std::size_t>(wood.currentIndex)], "无");
    EXPECT_EQ(wood.GetId(), ElementColor::None);
    EXPECT_EQ(gem.GetId(), ElementColor::Purple);

    EXPECT_EQ(QEditorUIBuilder::BuildObjectMenu().count(), 21);
    const GuiList<QElementName> safe = QEditorUIBuilder::SafeBoxMenu();
    EXPECT_TRUE(safe.IsSelected(0));
    EXPECT_EQ(safe.GetValue(0), "5");
    // The drop list's colour bombs run blue, green, yellow, red, purple.
    const auto drops = QEditorUIBuilder::BuildDropCfg();
    // Guards the fixed indexes below.
    ASSERT_EQ(drops.size(), 22u);
    EXPECT_EQ(drops[18].type, QElementName::ENERGYBOMB_D);
    EXPECT_EQ(drops[19].type, QElementName::ENERGYBOMB_B);
    EXPECT_EQ(CreatorPoint(drops, CreatorType::Default).GetName(), "生成点");
}

}  // namespace
