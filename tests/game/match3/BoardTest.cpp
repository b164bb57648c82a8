/*
 * Builds QEraseMap boards from small text layouts and checks how the constructor places layers,
 * areas, pieces and weights, then how the counting, outline and booster searches read the result.
 * Layout rows are written top first while coordinates start at the bottom left, so the last string
 * is y = 0. A test usually edits the record that Level returns before building, because the map
 * takes its setup from it at construction. Two random sources matter: QEraseRandom, seeded in
 * SetUp, draws the board's pieces, and base::Random::Shared serves festival marks and booster
 * placement.
 */
#include "BoardTestSupport.h"

#include "base/Random.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using match3test::FilledLayer;
using match3test::Level;
using N = QElementName;

class Match3ModelBoard : public ::testing::Test {
protected:
    // Tables come first because creating a map or an element needs its table row. The fixed seed
    // keeps a test's draws the same whichever tests ran before it.
    void SetUp() override {
        match3test::LoadBoardTables();
        QEraseRandom::SetSeed(11);
    }
    // An empty slot is reported as NULL_, so a test can compare names without checking for a null
    // element.
    static N NameAt(const QEraseMap& map, QCoordinate co, QElementLayer layer = QElementLayer::OBJECT) {
        const auto& e = map.GetElement(co, layer);
        return e ? e->name() : N::NULL_;
    }
    // The coordinate must be set before GetCoordinates is asked, since the covered squares follow
    // from it. One shared element then goes into each of them: a bear put at (0, 1) also fills (0,
    // 2).
    static void Put(QEraseMap& map, QCoordinate co, N name, std::string param = {}) {
        auto e = QEraseElementFactory::Create(name, std::move(param));
        e->SetCoordinate(co);
        for (QCoordinate c : e->GetCoordinates()) map.SetElement(c, e, false);
    }
};

TEST_F(Match3ModelBoard, LayersAreBottomRowFirstAndTheDumpTopRowFirst) {
    auto data = Level({"BBB", "...", "A.."});
    QEraseMap map(data, nullptr, true);
    EXPECT_EQ(NameAt(map, {0, 0}), N::NORMAL_A);
    EXPECT_EQ(NameAt(map, {2, 2}), N::NORMAL_B);
    // Each name is padded to twelve characters and followed by a tab, and an empty square prints
    // NULL.
    EXPECT_EQ(map.DebugMapText(),
              "NORMAL_B    \tNORMAL_B    \tNORMAL_B    \t\n"
              "NULL        \tNULL        \tNULL        \t\n"
              "NORMAL_A    \tNULL        \tNULL        \t\n"
              "=============\n");
}

TEST_F(Match3ModelBoard, SubAreasInFileOrderOrSorted) {
    auto data = Level(std::vector<std::string>(11, "........."));
    QEraseMap single(data, nullptr, true);
    EXPECT_FALSE(single.isBigMap());
    ASSERT_EQ(single.mapSubAreas().size(), 1u);
    // With no sub-area size in the record, the whole 9 by 11 board is the single area.
    EXPECT_EQ(single.currentSubArea(), QMapArea(0, 0, 9, 11));

    data.subAreaWidth = 9;
    data.subAreaHeight = 9;
    // Two base points give three areas, because the one at (0, 0) is added without being listed.
    // In file order the first listed point therefore has index 1.
    data.subAreas = {{{0, 9}}, {{9, 0}}};
    QEraseMap inFileOrder(data, nullptr, true);
    EXPECT_EQ(inFileOrder.mapSubAreas()[1].leftBottom, QCoordinate(0, 9));
    data.sortAreaMap = true;
    QEraseMap sorted(data, nullptr, true);
    ASSERT_TRUE(sorted.isBigMap());
    // Sorting goes by column from the left and from top to bottom within a column, so (0, 9) comes
    // before (0, 0), and (9, 0) is last.
    EXPECT_EQ(sorted.mapSubAreas()[0].leftBottom, QCoordinate(0, 9));
    EXPECT_EQ(sorted.mapSubAreas()[1].leftBottom, QCoordinate(0, 0));
    EXPECT_EQ(sorted.mapSubAreas()[2].leftBottom, QCoordinate(9, 0));
    sorted.MoveToNextArea();
    sorted.MoveToNextArea();
    // From the first of three areas, two moves reach index 2; this third one must stay there
    // instead of running past the end.
    sorted.MoveToNextArea();
    EXPECT_EQ(sorted.SubAreaIndex(), 2);
    EXPECT_TRUE(sorted.isLastArea());
}

TEST_F(Match3ModelBoard, AirAndHolesRemoveCellsWithWhatOtherLayersPutThere) {
    auto data = Level({"~#A"});
    // The foam goes in front of the OBJECT layer so that it is placed first. The air and hole
    // squares must then take the foam already on them away along with their cells.
    data.layers.insert(data.layers.begin(), FilledLayer(data, "FOAM", "FOAM", {}));
    QEraseMap map(data, nullptr, true);
    EXPECT_EQ(map.GetCell(0, 0), nullptr);
    EXPECT_EQ(map.GetCell(1, 0), nullptr);
    // Both squares lose their cell, but only the air square is remembered in airCells; the hole
    // leaves no trace there.
    EXPECT_EQ(map.airCells(), std::vector<QCoordinate>{QCoordinate(0, 0)});
    EXPECT_EQ(NameAt(map, {2, 0}, QElementLayer::FOAM), N::FOAM);
    EXPECT_TRUE(map.haveFoam);
}

TEST_F(Match3ModelBoard, OnlyTheLastObjectLayerCountsAndSlotsTestTheFileLayer) {
    auto data = Level({"AA"});
    data.layers.push_back({"OBJECT", {"NORMAL_B", "EMPTY"}, {}});
    // The file puts a bubble on its OBJECT layer: it lands on its own BUBBLE layer, and the
    // WOOD layer's entry naming FOAM lands on FOAM.
    data.layers.back().elements[1] = "BUBBLE";
    data.layers.insert(data.layers.begin(), {"WOOD", {"FOAM", "NULL"}, {}});
    QEraseMap map(data, nullptr, true);
    EXPECT_EQ(NameAt(map, {0, 0}), N::NORMAL_B);
    // Nothing is left here on OBJECT: the first layer's A is dropped with its layer, and the
    // bubble goes to a layer of its own.
    EXPECT_EQ(NameAt(map, {1, 0}), N::NULL_);
    EXPECT_EQ(NameAt(map, {1, 0}, QElementLayer::BUBBLE), N::BUBBLE);
    EXPECT_EQ(NameAt(map, {0, 0}, QElementLayer::FOAM), N::FOAM);
    EXPECT_TRUE(map.HasElementGroupByInit(QElementGroup::BUBBLE));
    EXPECT_TRUE(map.HasElementGroupByInit(QElementGroup::NORMAL));
}

TEST_F(Match3ModelBoard, ARandomSquareRedrawsTwentyTimesAtMostAndKeepsTheLastDraw) {
    // The creator makes only A, so the square beside two A completes a three at every draw.
    auto data = Level({"AAR"});
    data.creators = {{{{"NORMAL_A", 1}}, 0}};
    // Each draw moves the seed on by one, so the distance from 500 counts the draws.
    QEraseRandom::SetSeed(500);
    QEraseMap map(data, nullptr, true);
    // Ids are handed out in sequence, so an extra element created right after the build shows
    // where the numbering stands. If the square holds the id just before it, it kept the last
    // piece drawn.
    const int next = QEraseElementFactory::Create(N::NORMAL_B)->id();
    EXPECT_EQ(QEraseRandom::Seed() - 500, 21);  // the first draw and twenty redraws
    EXPECT_EQ(map.GetElement({2, 0}, QElementLayer::OBJECT)->id(), next - 1);
}

TEST_F(Match3ModelBoard, BuildTimeJellyRollsFromCreatorZero) {
    auto data = Level({"R"});
    // Creator 0 alone offers jelly and creator 1 alone offers B. Finding both on one square shows
    // that the jelly roll ignores the creator assigned to the piece.
    data.creators = {{{{"NORMAL_A", 1}, {"JELLY_L1", 100}}, 0}, {{{"NORMAL_B", 1}}, 0}};
    data.genPositions = {{0, 0, 1}};  // the square's piece comes from creator 1
    QEraseMap map(data, nullptr, true);
    EXPECT_EQ(NameAt(map, {0, 0}), N::NORMAL_B);
    EXPECT_EQ(NameAt(map, {0, 0}, QElementLayer::JELLY), N::JELLY_L1);
    EXPECT_TRUE(map.HasElementGroupByInit(QElementGroup::JELLY));
    EXPECT_FALSE(map.HasElementGroupByInit(QElementGroup::NORMAL));  // random pieces flag nothing
    // The record has no JELLY layer, so the roll must also add it to the map's layer list.
    EXPECT_NE(std::find(map.mapLayers().begin(), map.mapLayers().end(), QElementLayer::JELLY), map.mapLayers().end());
}

TEST_F(Match3ModelBoard, ButtonChainsLinkTouchingNeighbours) {
    auto data = Level({"UU.U"});
    // The first chain joins x = 0 and x = 1, whose buttons point at each other. The second has a
    // single button, which has nothing to link to and keeps the invalid coordinate.
    data.buttonInfo = {{1, {{0, 0}, {1, 0}}}, {2, {{3, 0}}}};
    QEraseMap map(data, nullptr, true);
    auto button = [&](int x) { return dynamic_cast<QEraseButtonElement*>(map.GetElement({x, 0}, QElementLayer::OBJECT).get()); };
    EXPECT_EQ(button(0)->lastCo(), QCoordinate(1, 0));
    EXPECT_EQ(button(1)->lastCo(), QCoordinate(0, 0));
    EXPECT_EQ(button(1)->buttonIndex(), 1);
    EXPECT_EQ(button(3)->lastCo(), QCoordinate::invalid);
    EXPECT_EQ(button(3)->buttonIndex(), 2);
}

TEST_F(Match3ModelBoard, WeightGridsTakeSpecialTwoLast) {
    auto data = Level({"..", ".."});
    // The square (1, 1) is in both special lists and ends with 8, not 5. The entry (7, 7) lies
    // outside the 2 by 2 board and must do no harm, and reading outside the board, as at (-1, 0),
    // gives the default 3.
    data.itemBoosterConfig = {3, 5, 8, {{0, 0}, {1, 1}, {7, 7}}, {{1, 1}}};
    QEraseMap map(data, nullptr, true);
    EXPECT_EQ(map.GetItemGenWeight(0, 0), 5);
    EXPECT_EQ(map.GetItemGenWeight(1, 1), 8);
    EXPECT_EQ(map.GetItemGenWeight(1, 0), 3);
    EXPECT_EQ(map.GetItemGenWeight(-1, 0), 3);
    EXPECT_EQ(map.GetAutoSelectWeight(0, 0), 10);
}

TEST_F(Match3ModelBoard, FestivalMarkDrawsFromTheEngineOnlyWhenThePlayCarriesOne) {
    auto record = std::make_shared<QEraseMapData>(Level(std::vector<std::string>(4, "RRRR")));
    auto extra = std::make_shared<QEraseMapExtraData>(record, 1, true);
    base::Random::Shared().Seed(5);
    auto before = base::Random::Shared().State();
    QEraseMap plain(*record, extra, true);
    // The sixteen random pieces were drawn without touching the shared engine, so a play without a
    // mark leaves its sequence as it was.
    EXPECT_EQ(base::Random::Shared().State(), before);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_FALSE(plain.GetElement({x, y}, QElementLayer::OBJECT)->HasSubscript());

    extra->SetSubscriptItemId(3);
    extra->SetSubscriptPercent(99);
    QEraseMap marked(*record, extra, true);
    EXPECT_NE(base::Random::Shared().State(), before);
    EXPECT_TRUE(marked.GetElement({0, 0}, QElementLayer::OBJECT)->HasSubscript());
    // The same extra data marks nothing when the map is built with false as its last argument.
    QEraseMap otherPage(*record, extra, false);
    EXPECT_FALSE(otherPage.GetElement({0, 0}, QElementLayer::OBJECT)->HasSubscript());
}

TEST_F(Match3ModelBoard, RecordsThatCannotBeBuiltAreRefused) {
    struct Case {
        const char* fault;
        std::function<void(QEraseMapData&)> spoil;
    };
    // Each entry breaks one thing in a record that is otherwise valid. Names are matched by case,
    // so "Object" and "normal_a" fail, and the DONUT entries have no row in the loaded tables. The
    // base point of 2147483647 is the largest 32-bit int, so adding an area's width to it would
    // overflow.
    const Case cases[] = {
        {"layer name", [](QEraseMapData& d) { d.layers[0].layer = "Object"; }},
        {"short layer", [](QEraseMapData& d) { d.layers[0].elements.pop_back(); }},
        {"no OBJECT layer", [](QEraseMapData& d) { d.layers[0].layer = "FOAM"; }},
        {"element name", [](QEraseMapData& d) { d.layers[0].elements[0] = "normal_a"; }},
        {"name without a row", [](QEraseMapData& d) { d.layers[0].elements[0] = "DONUT1"; }},
        {"creator name without a row", [](QEraseMapData& d) { d.creators[0].elements.push_back({"DONUT2", 1}); }},
        {"pre-placed name without a row",
         [](QEraseMapData& d) {
             d.prePlacedElement = {QEraseMapData::PrePlaceList({"RANDOM", "DONUT3"})};
         }},
        {"button index twice", [](QEraseMapData& d) { d.buttonInfo = {{1, {{0, 0}}}, {1, {{1, 0}}}}; }},
        {"ladder index twice", [](QEraseMapData& d) { d.ladderInfo = {{0, {{0, 0}}}, {0, {{1, 0}}}}; }},
        {"wormhole exit twice", [](QEraseMapData& d) { d.wormHole = {{{0, 1}, {0, 0}}, {{1, 1}, {0, 0}}}; }},
        {"width 0", [](QEraseMapData& d) { d.width = 0; }},
        {"width 10000", [](QEraseMapData& d) { d.width = 10000; }},
        {"sub-area width 100000", [](QEraseMapData& d) { d.subAreaWidth = 100000; }},
        {"base point far off", [](QEraseMapData& d) { d.subAreas = {{{2147483647, 0}}}; }},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps one fault from carrying over and hiding that the next
        // one is accepted.
        auto data = Level({"AB", "BA"});
        c.spoil(data);
        // Any exception type will do; the fault text tells which record was accepted when this
        // fails.
        EXPECT_ANY_THROW(QEraseMap(data, nullptr, true)) << c.fault;
    }
}

TEST_F(Match3ModelBoard, TargetAmounts) {
    auto data = Level({"....", "....", "...."});
    QEraseMap map(data, nullptr, true);
    Put(map, {0, 0}, N::APPLE_BOX, "3");
    Put(map, {1, 0}, N::APPLE);
    Put(map, {2, 0}, N::APPLE);
    Put(map, {3, 0}, N::RAINBOW_CAKE, "38");
    Put(map, {0, 1}, N::BEAR);  // the smallest bear covers (0, 1) and (0, 2)
    QMapArea all(0, 0, 4, 3);
    // The box counts for the number in its parameter: 3 plus the two loose apples is 5.
    EXPECT_EQ(map.CountTargetInMapArea(all, QLvTarget::APPLE), 5);
    EXPECT_EQ(map.CountTargetInMapArea(all, QLvTarget::TOWEL), 3);
    EXPECT_EQ(map.CountTargetInMapArea(all, QLvTarget::BEAR), 1);
    EXPECT_EQ(map.CountTargetInMap(QElementLayer::BEAR, QLvTarget::BEAR), 1);
    // This counts occupied squares, so the one bear gives 2 here, while the target counts above
    // give 1.
    EXPECT_EQ(map.CountElementOfName(N::BEAR, QElementLayer::BEAR), 2);
    EXPECT_TRUE(map.HaveElement(N::BEAR, -1));
    EXPECT_FALSE(map.HaveElement(N::BOMB, -1));
}

TEST_F(Match3ModelBoard, AnEmptySquareCountsOnlyForTheAreaJamCount) {
    auto data = Level({"A.", "AA"});
    data.layers.push_back(FilledLayer(data, "ICE", "NULL", {{{0, 0}, "JAM"}}));
    QEraseMap map(data, nullptr, true);
    // Of four squares one has jam, which leaves three. The whole-map count also skips the empty
    // square at (1, 1) and gives 2, while the area count keeps it.
    EXPECT_EQ(map.CountCellWithoutJamInMap(), 2);
    EXPECT_EQ(map.CountCellWithoutJamInMap(map.currentSubArea()), 3);
}

TEST_F(Match3ModelBoard, BoxesEdgesAndOutlines) {
    auto data = Level({"#..", "#..", "###"});
    QEraseMap map(data, nullptr, true);
    // The box fits the squares that exist: the holes in column 0 and row 0 are left out, so it
    // starts at (1, 1).
    EXPECT_EQ(map.GetMapABBox(), QRectInt(1, 1, 2, 2));
    // The area starts at x = 1, but nothing except holes lies to its left, so this is still the
    // edge. In the narrower area two lines down, the cells at x = 2 remain on the right.
    EXPECT_TRUE(map.IsBigMapEdge(QMapArea(1, 1, 2, 2), QDirection::LEFT));
    EXPECT_TRUE(map.IsBigMapEdge(QMapArea(1, 1, 1, 2), QDirection::LEFT));
    EXPECT_FALSE(map.IsBigMapEdge(QMapArea(1, 1, 1, 2), QDirection::RIGHT));

    data.mapType = 1;  // save-Lily: the area itself, cells or not
    QEraseMap lily(data, nullptr, true);
    EXPECT_EQ(lily.GetMapAreaABBox(QMapArea(0, 0, 1, 1)), QRectInt(0, 0, 1, 1));
    EXPECT_EQ(lily.GetMapABBox(), QRectInt(0, 0, 3, 3));

    // Starts as true so that the first check shows that MapCompare itself cleared it.
    bool same = true;
    QEraseMap tall(Level(std::vector<std::string>(13, ".........")), nullptr, true);
    QEraseMap base(Level(std::vector<std::string>(11, ".........")), nullptr, true);
    // Boards of different height give 0 differences with same set to false, so the count alone
    // cannot tell that two maps are equal.
    EXPECT_EQ(base.MapCompare(tall, same), 0);
    EXPECT_FALSE(same);
    QEraseMap holes(Level({"########.", ".........", ".........", ".........", ".........", ".........",
                           ".........", ".........", ".........", ".........", "........."}),
                    nullptr, true);
    // One difference for each of the eight holes in the top row.
    EXPECT_EQ(base.MapCompare(holes, same), 8);
    EXPECT_FALSE(same);
}

TEST_F(Match3ModelBoard, BoosterCellsFavourWeightSpareIntroCellsAndKeepApart) {
    // The only move swaps the C and the last A of the bottom row: the hint spares that row.
    auto data = Level({"DEFD", "BDBE", "AACA"});
    // The default weight is 1 and (2, 1) has 5, so a single booster must land there for each seed
    // tried below.
    data.itemBoosterConfig = {1, 5, 0, {{2, 1}}, {}};
    data.introCells = {{0, 0}};
    data.layers.push_back(FilledLayer(data, "WOOD", "NULL", {{{0, 2}, "WOOD_1"}}));  // frozen
    QEraseMap map(data, nullptr, true);
    const N one[] = {N::LINE_H};
    EXPECT_FALSE(map.FindItemReplace({}, {}));
    for (int seed = 0; seed < 20; ++seed) {
        base::Random::Shared().Seed(static_cast<std::uint32_t>(seed));
        std::string before = map.DebugMapText();
        auto cells = map.FindItemReplace(one, {});
        // The search may try things out on the board, but it has to leave the pieces as they were.
        EXPECT_EQ(map.DebugMapText(), before);
        ASSERT_TRUE(cells);
        EXPECT_EQ(*cells, std::vector<QCoordinate>{QCoordinate(2, 1)});

        const N pair[] = {N::LINE_H, N::BOMB};
        // With the heaviest cell excluded, the choice falls to cells of equal weight. The picks
        // must then avoid the intro cell (0, 0), the frozen (0, 2), the excluded cell and the
        // bottom row.
        const QCoordinate except[] = {{2, 1}};
        auto apart = map.FindItemReplace(pair, except);
        ASSERT_TRUE(apart);
        ASSERT_EQ(apart->size(), 2u);
        for (QCoordinate co : *apart) {
            EXPECT_NE(co, QCoordinate(0, 0));
            EXPECT_NE(co, QCoordinate(0, 2));
            EXPECT_NE(co, QCoordinate(2, 1));
            EXPECT_NE(co.y, 0) << "the hint's cells are spared";
        }
        // Enough free cells are left here, so the two boosters must not be neighbours.
        EXPECT_FALSE((*apart)[0].IsConnect((*apart)[1]));
    }

    // With every other cell touching the line, the bomb still goes next to it.
    auto tight = Level({"AB"});
    tight.itemBoosterConfig = {1, 0, 0, {}, {}};
    QEraseMap two(tight, nullptr, true);
    const N pair[] = {N::LINE_H, N::BOMB};
    auto cells = two.FindItemReplace(pair, {});
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 2u);
    // The board has just two squares, which touch, so keeping apart is a preference and not a
    // condition.
    EXPECT_TRUE((*cells)[0].IsConnect((*cells)[1]));
}

TEST_F(Match3ModelBoard, TheHintIsSparedOnlyWithMoreThanThreeCandidatesToSpare) {
    // The only move makes the bottom row's three; its heaviest cell is the hint's.
    auto data = Level({"DEFB", "AACA"});
    const N one[] = {N::LINE_H};
    struct Case {
        std::vector<QCoordinate> light;
        bool spared;
    };
    // What counts is the number of candidates left after one is set aside for each name. Four for
    // one name leaves three, which is not enough to spare the hint; five leaves four, and the
    // hint's cells are avoided.
    const Case cases[] = {
        {{{0, 1}, {1, 1}, {2, 1}}, false},         // four candidates for one name
        {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, true},  // five
    };
    for (const auto& c : cases) {
        // The default weight of 0 rules out the squares not listed. The light cells weigh 1 and
        // (0, 0) weighs 5, so (0, 0) wins unless the hint is spared, and then the pick comes from
        // the upper row.
        data.itemBoosterConfig = {0, 1, 5, c.light, {{0, 0}}};
        QEraseMap map(data, nullptr, true);
        auto cells = map.FindItemReplace(one, {});
        ASSERT_TRUE(cells);
        ASSERT_EQ(cells->size(), 1u);
        if (c.spared)
            EXPECT_EQ((*cells)[0].y, 1) << c.light.size();
        else
            EXPECT_EQ((*cells)[0], QCoordinate(0, 0)) << c.light.size();
    }
}

TEST_F(Match3ModelBoard, ABubbledPieceTakesABoosterButNoCellWithoutWeight) {
    auto data = Level({"AB"});
    data.layers.push_back(FilledLayer(data, "BUBBLE", "NULL", {{{0, 0}, "BUBBLE"}}));
    data.itemBoosterConfig = {1, 0, 0, {}, {}};
    QEraseMap map(data, nullptr, true);
    // Three names meet two squares, so one name finds no place, and the call still succeeds with
    // two cells.
    const N names[] = {N::BOMB, N::BOMB, N::BOMB};
    auto cells = map.FindItemReplace(names, {});
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->size(), 2u);  // a name without a cell adds nothing
    EXPECT_NE(std::find(cells->begin(), cells->end(), QCoordinate(0, 0)), cells->end());

    // With a weight of 0 everywhere there are no candidates, and the search returns nothing rather
    // than an empty list.
    data.itemBoosterConfig = {0, 0, 0, {}, {}};
    QEraseMap none(data, nullptr, true);
    EXPECT_FALSE(none.FindItemReplace(names, {}));
}

}  // namespace
