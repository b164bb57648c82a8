/*
 * Checks single elements apart from any cell: their ids, their memory of messages, replacement in
 * place, the cells they cover and how each kind reads its parameter text. The factory makes each
 * element from the loaded tables and returns a pointer to the base type. Tests that need a kind's
 * own methods cast it statically, which is valid as long as the factory builds that class for the
 * name. Ids come from a counter shared by all elements, so tests compare them with each other and
 * not with fixed numbers.
 */
#include "TestTables.h"

#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseBearElement.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseColorBoxElement.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseNormalElement.h"

#include <gtest/gtest.h>

namespace {

using Key = QEraseElement::CommonIntKey;

class Match3ModelElement : public ::testing::Test {
protected:
    // Reloaded for each test, since the tables live in one global manager that other tests fill
    // with rows of their own.
    void SetUp() override { match3test::LoadTestTables(); }
};

TEST_F(Match3ModelElement, IdsGrowAndNeverRepeat) {
    auto a = QEraseElementFactory::Create(QElementName::NORMAL_A);
    auto b = QEraseElementFactory::Create(QElementName::NORMAL_B);
    EXPECT_EQ(b->id(), a->id() + 1);
    EXPECT_EQ(a->GetCommonValue(Key::LEVEL), 1);
    EXPECT_EQ(a->GetGroupString(), "normal");
}

TEST_F(Match3ModelElement, MessageGroupsAreTakenOnceWhileRemembered) {
    auto piece = QEraseElementFactory::Create(QElementName::NORMAL_A);
    EXPECT_TRUE(piece->HandleMsg(0));
    // Group 0 is not remembered, so it can be delivered again and again; group 7 below is refused
    // the second time.
    EXPECT_TRUE(piece->HandleMsg(0));
    EXPECT_TRUE(piece->HandleMsg(7));
    EXPECT_FALSE(piece->HandleMsg(7));

    auto fresh = QEraseElementFactory::Create(QElementName::NORMAL_A);
    // The memory is bounded. After eleven groups the oldest, 1, is forgotten and accepted again,
    // while 5 is still remembered. A new element is needed because the first one already holds 7.
    for (std::uint32_t group = 1; group <= 11; ++group) EXPECT_TRUE(fresh->HandleMsg(group));
    EXPECT_FALSE(fresh->HandleMsg(5));
    EXPECT_TRUE(fresh->HandleMsg(1));

    auto apples = QEraseElementFactory::Create(QElementName::APPLE_BOX);
    EXPECT_TRUE(apples->HandleMsg(7));
    // This kind does not filter repeats, so one message group can hit it more than once.
    EXPECT_TRUE(apples->HandleMsg(7));
}

class StillView : public QEraseElementView {
public:
    bool isPlaySwapAnimation() const override { return false; }
    bool isPlayBounceAnimation() const override { return false; }
};

TEST_F(Match3ModelElement, ReplaceKeepsIdentityAndDropsTheViewOnlyForANewName) {
    auto piece = QEraseElementFactory::Create(QElementName::NORMAL_A, "p");
    StillView view;
    // The element keeps a plain pointer to a view it does not own; here the view is a local of the
    // test.
    piece->view = &view;
    // NORMAL_A starts at level 1, so a 3 after the replacement proves that the value was carried
    // over and not read again from a table row.
    piece->SetCommonValue(Key::LEVEL, 3);
    piece->ReplaceElement(QElementName::NORMAL_A);
    EXPECT_EQ(piece->view, &view);
    int id = piece->id();
    piece->ReplaceElement(QElementName::LINE_H);
    EXPECT_EQ(piece->view, nullptr);
    EXPECT_EQ(piece->name(), QElementName::LINE_H);
    EXPECT_EQ(piece->group(), QElementGroup::LINE_H);
    EXPECT_EQ(piece->id(), id);
    EXPECT_EQ(piece->GetCommonValue(Key::LEVEL), 3);
    EXPECT_EQ(piece->param(), "p");
}

TEST_F(Match3ModelElement, CoveredCellsRunColumnByColumn) {
    auto bear = QEraseElementFactory::Create(QElementName::BEAR, "3");
    bear->SetCoordinate({4, 5});
    // The element's coordinate is the lowest x and y of its area. Index 3 covers 2 columns by 4
    // rows, and y runs fastest.
    const std::vector<QCoordinate> expected{{4, 5}, {4, 6}, {4, 7}, {4, 8}, {5, 5}, {5, 6}, {5, 7}, {5, 8}};
    EXPECT_EQ(bear->GetCoordinates(), expected);

    auto small = QEraseElementFactory::Create(QElementName::BEAR, "");
    small->SetCoordinate({0, 0});
    // An empty parameter becomes "1" and is written back. The sizes tested double with each index:
    // 2 cells for 1, 8 for 3 and 32 for 5.
    EXPECT_EQ(small->param(), "1");
    EXPECT_EQ(small->GetCoordinates().size(), 2u);
    auto big = std::static_pointer_cast<QEraseBearElement>(QEraseElementFactory::Create(QElementName::BEAR, "9"));
    big->SetCoordinate({0, 0});
    EXPECT_EQ(big->GetCoordinates().size(), 32u);
    // An index above the largest is held at 5, so "9" gives the 32-cell bear.
    EXPECT_EQ(big->bearIndex(), 5);
}

// Parameters of the kinds with state of their own, their defaults written back.
TEST_F(Match3ModelElement, KindsReadTheirParameters) {
    struct Case {
        QElementName name;
        const char* param;
        const char* paramAfter;
        int level;
    };
    // Text that is no number falls back to the kind's default, which also replaces the parameter:
    // CAKE "abc" becomes "6". SAFE_BOX reads 7 past the spaces but keeps its text. COLOR_BOX takes
    // its level from the number of digits, so "1234" gives 4.
    const Case cases[] = {
        {QElementName::CAKE, "abc", "6", 6},     {QElementName::CAKE, "3", "3", 3},
        {QElementName::PUDDING, "", "6", 6},     {QElementName::PUDDING, "2", "2", 2},
        {QElementName::BUTTON, "x", "5", 5},     {QElementName::APPLE_BOX, "", "4", 4},
        {QElementName::SAFE_BOX, " 7 ", " 7 ", 7}, {QElementName::COLOR_BOX, "1234", "1234", 4},
        {QElementName::COLOR_BOTTLE, "", "", 0},
    };
    for (const auto& c : cases) {
        auto element = QEraseElementFactory::Create(c.name, c.param);
        EXPECT_EQ(element->param(), c.paramAfter) << c.param;
        EXPECT_EQ(element->GetCommonValue(Key::LEVEL), c.level) << c.param;
    }
    auto special = std::static_pointer_cast<QEraseNormalElement>(QEraseElementFactory::Create(QElementName::NORMAL_SPECIAL_A, "Fish"));
    EXPECT_EQ(special->variant(), QEraseNormalElement::NormalElementVariant::Fish);
    auto lower = std::static_pointer_cast<QEraseNormalElement>(QEraseElementFactory::Create(QElementName::NORMAL_SPECIAL_A, "fish"));
    // Variant names are case-sensitive, and an unknown one gives None instead of an error.
    EXPECT_EQ(lower->variant(), QEraseNormalElement::NormalElementVariant::None);
    EXPECT_EQ(QEraseElementFactory::Create(QElementName::GADFLY_4)->level(), 4);
}

TEST_F(Match3ModelElement, ColourBoxSlotsClearFromTheirOwnOrder) {
    auto box = std::static_pointer_cast<QEraseColorBoxElement>(QEraseElementFactory::Create(QElementName::COLOR_BOX, "1234"));
    // The mask is padded with zeros to eight digits, and a zero marks a cleared slot.
    EXPECT_EQ(box->colorMask(), "00001234");
    // Colour 0 fits any slot and clears the first filled one from the left, here 1. The return
    // value tells which colour was used.
    EXPECT_EQ(box->EraseColor({0}), std::vector<int>{1});
    EXPECT_EQ(box->colorMask(), "00000234");
    EXPECT_EQ(box->EraseColor({3}), std::vector<int>{3});
    EXPECT_EQ(box->colorMask(), "00000204");
    // Colour 5 is not in the box but is still returned, so the result alone does not prove that a
    // slot was cleared. The level counts the filled slots, here 2 and 4.
    EXPECT_EQ(box->EraseColor({5}), std::vector<int>{5});
    EXPECT_EQ(box->colorMask(), "00000204");
    EXPECT_EQ(box->GetCommonValue(Key::LEVEL), 2);
}

TEST_F(Match3ModelElement, MessageFiltersOfTheKinds) {
    struct Case {
        QElementName name;
        const char* param;
        const char* msg;
        int color;
        bool accepts;
    };
    // The parameter means something different for each kind. For RAINBOW_CAKE it is a bit mask: 36
    // is 4 + 32, so bits 2 and 5 are set and colours 2 and 5 pass, while 3 does not. For COLOR_BOX
    // "12" the digits themselves are the colours. Colour 0 means no particular colour and passes
    // the GEM and RAINBOW_CAKE colour checks.
    const Case cases[] = {
        {QElementName::GEM, "3", "neighbor_notify", 0, false}, {QElementName::GEM, "3", "Neighbor_Notify", 0, false},
        {QElementName::GEM, "3", "three", 2, false},           {QElementName::GEM, "3", "three", 3, true},
        {QElementName::GEM, "3", "three", 0, true},            {QElementName::GEM_MINE2, "3", "neighbor_notify", 0, true},
        {QElementName::GEM_MINE2, "3", "three", 2, true},      {QElementName::RAINBOW_CAKE, "36", "three", 2, true},
        {QElementName::RAINBOW_CAKE, "36", "three", 5, true},  {QElementName::RAINBOW_CAKE, "36", "three", 1, false},
        {QElementName::RAINBOW_CAKE, "36", "three", 3, false}, {QElementName::RAINBOW_CAKE, "36", "three", 0, true},
        {QElementName::MOUSE_HOLE, "1", "three", 0, true},     {QElementName::MOUSE_HOLE, "0", "three", 0, false},
        {QElementName::COLOR_BOX, "12", "line_erase", 2, true}, {QElementName::COLOR_BOX, "12", "line_erase", 3, false},
        {QElementName::SHELL1, "", "three", 0, false},         {QElementName::JEWELRY_BOX2, "", "three", 0, false},
        {QElementName::NORMAL_A, "", "neighbor_notify", 4, true},
    };
    for (const auto& c : cases) {
        auto element = QEraseElementFactory::Create(c.name, c.param);
        EXPECT_EQ(element->CanHandleMsgExt(c.msg, c.color), c.accepts)
            << base::EnumName(c.name) << " " << c.msg << " " << c.color;
    }
}

TEST_F(Match3ModelElement, ButtonRemembersOnlyASideNeighbour) {
    auto button = std::static_pointer_cast<QEraseButtonElement>(QEraseElementFactory::Create(QElementName::BUTTON));
    // Set before Init, which compares the given cell with the button's own. From (3, 3), the cell
    // (5, 5) is no side neighbour and leaves lastCo invalid, though the index is still taken; (3,
    // 4) is kept.
    button->SetCoordinate({3, 3});
    button->Init(2, {5, 5});
    EXPECT_EQ(button->buttonIndex(), 2);
    EXPECT_EQ(button->lastCo(), QCoordinate::invalid);
    button->Init(2, {3, 4});
    EXPECT_EQ(button->lastCo(), QCoordinate(3, 4));
}

TEST_F(Match3ModelElement, AFestivalPieceCarriesItsMark) {
    EXPECT_TRUE(QEraseElementFactory::Create(QElementName::NORMAL_A, "SubscriptElement")->HasSubscript());
    // The same parameter has no effect on a line piece, so the mark depends on the kind as well as
    // on the text.
    EXPECT_FALSE(QEraseElementFactory::Create(QElementName::LINE_H, "SubscriptElement")->HasSubscript());
}

TEST_F(Match3ModelElement, ANameWithoutARowIsRefused) {
    // The factory throws instead of returning null, so callers get no empty pointer to test for a
    // name without a row.
    EXPECT_THROW(QEraseElementFactory::Create(QElementName::TOWEL), std::logic_error);
}

}  // namespace
