/*
 * Checks the item tools from the table row to the filled view: lookups by kind or id, texts and
 * icons, and the QCommonItem that ShowNormalItem() puts under a grid object. The tests read the
 * result through the view's own fields and through the grid's children. Some of them replace the
 * "string" table first, because the texts are looked up there during the call.
 */
#include "GameToolsFixture.h"

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/widgets/QCommonItem.h"

#include <gtest/gtest.h>

namespace gametoolstest {
namespace {

class GameTools_Items : public GameToolsFixture {
protected:
    GameTools_Items() {
        // The canvas comes from the base fixture, which is fully constructed before this body
        // runs. The grid hangs in the scene, and root_ is a plain pointer to it.
        root_ = &engine::GameObject::Create("grid", &Canvas());
        root_->AddComponent<engine::RectTransform>();
    }
    // The ids keep the order of the rows, so the comparisons below check the order as well as the
    // members.
    static std::vector<int> Ids(const QGameTools::ItemRows& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row->Id());
        return ids;
    }
    static std::string IconOf(const QCommonItem& item) {
        auto sprite = item.icon->GetSprite();
        return sprite ? sprite->name : std::string("(none)");
    }
    engine::GameObject* root_ = nullptr;
};

TEST_F(GameTools_Items, ItemsByTypeOrById) {
    // Two kinds of nothing are kept apart: the INVALID kind gives no value at all, even with an id
    // that exists, whereas a valid kind with an unknown id gives a list that is empty.
    EXPECT_FALSE(QGameTools::GetItemsByType(ItemType::INVALID, 0).has_value());
    EXPECT_FALSE(QGameTools::GetItemsByType(ItemType::INVALID, 27).has_value());
    // An id names its row whatever kind was asked for.
    EXPECT_EQ(Ids(*QGameTools::GetItemsByType(ItemType::COIN, 27)), (std::vector<int>{27}));
    EXPECT_EQ(Ids(*QGameTools::GetItemsByType(ItemType::BOOSTER, 0)),
              (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27}));
    // Both 0 and -1 stand for "no id" and return all the rows of the kind.
    EXPECT_EQ(Ids(*QGameTools::GetItemsByType(ItemType::UNLIMITED_BOOSTER, -1)),
              (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47}));
    auto none = QGameTools::GetItemsByType(ItemType::GEM, 999);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST_F(GameTools_Items, TextsAndIconsOfRows) {
    EXPECT_FALSE(QGameTools::GetItemTitle(999).has_value());
    EXPECT_FALSE(QGameTools::GetItemDesc(999).has_value());
    // Loading replaces the whole table, so the gem's title is the one text that exists from here
    // on.
    LoadTable("string", R"([{"id": "TID_ITEM_GEM_TITLE", "value": "Gems"}])");
    EXPECT_EQ(QGameTools::GetItemTitle(2), "Gems");
    EXPECT_EQ(QGameTools::GetItemDesc(2), "TID_ITEM_GEM_DESC");  // no text yet: the key
    EXPECT_EQ(QGameTools::GetItemIcon(*QTableManager::Instance().GetItemByID(25), true),
              "icon_booster_cannon");
    EXPECT_EQ(QGameTools::GetSubType(*QTableManager::Instance().GetItemByID(33)), ItemType::BACKGROUND_F);
    EXPECT_EQ(QGameTools::GetItemIdOfType(ItemType::UNLIMITED_ENERGY), 4);
    EXPECT_EQ(QGameTools::GetBoosterItemId("in_cannon"), 25);
}

TEST_F(GameTools_Items, ShowNormalItemFillsACommonItemUnderTheRoot) {
    QCommonItem* gem = QGameTools::ShowNormalItem(root_->GetTransform(), DropItem{2, 50}, 1.15f, true);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->Owner().Parent(), root_);
    // The scale applies to x and y; z stays 1.
    EXPECT_EQ(gem->GetTransform().LocalScale(), glm::vec3(1.15f, 1.15f, 1.0f));
    EXPECT_EQ(glm::vec2(gem->GetTransform().LocalPosition()), glm::vec2(0.0f));
    EXPECT_EQ(IconOf(*gem), "icon_gem");
    EXPECT_EQ(gem->num->GetText(), "x50");
    // This view has its count centred and its effect on; the next one, asked for with false, has
    // the count at the right and the effect off.
    EXPECT_EQ(gem->num->Alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(gem->fx->ActiveSelf());
    EXPECT_FALSE(gem->unlimitedBoosterMark->ActiveSelf());

    QCommonItem* coins = QGameTools::ShowNormalItem(root_->GetTransform(), DropItem{1, 500}, 1.0f, false);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->num->GetText(), "x500");
    EXPECT_EQ(coins->num->Alignment(), engine::TextAnchor::MiddleRight);
    EXPECT_FALSE(coins->fx->ActiveSelf());

    // The format must be loaded before the view is made. For item 41 the drop's number is a time
    // in seconds: 7200 / 3600 = 2 fills the {0}.
    LoadTable("string", R"([{"id": "TID_CODE_HOURS", "value": "{0} h"}])");
    QCommonItem* unlimited =
        QGameTools::ShowNormalItem(root_->GetTransform(), DropItem{41, 7200}, 1.0f, false);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_EQ(IconOf(*unlimited), "icon_unlimited_square");
    EXPECT_TRUE(unlimited->unlimitedBoosterMark->ActiveSelf());
    EXPECT_EQ(unlimited->num->GetText(), "2 h");  // the period's length, not a count
    // Each of the three calls added a view of its own. Nothing clears the root, so a caller that
    // refills a grid has to empty it first.
    EXPECT_EQ(root_->Children().size(), 3u);
}

TEST_F(GameTools_Items, JigsawPiecesUseTheFragmentView) {
    QCommonItem* piece = QGameTools::ShowNormalItem(root_->GetTransform(), DropItem{34, 1, 1, 4}, 1.0f, true);
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->Owner().Find("frame"), nullptr) << "the Fragment view has the piece frame";
    EXPECT_EQ(piece->num->GetText(), "x1");
    // This view has no such mark and the reference stays null, so code that handles both kinds of
    // view must check it before use.
    EXPECT_EQ(piece->unlimitedBoosterMark.Get(), nullptr);
    // The piece shows its avatar's own puzzle picture, taken as a raw picture under its key.
    EXPECT_EQ(IconOf(*piece), "avatar1");
    EXPECT_EQ(piece->SpritePath(), "Avatar/Icon/avatar1avatar1");
}

TEST_F(GameTools_Items, UnknownItemIdShowsNothing) {
    EXPECT_EQ(QGameTools::ShowNormalItem(root_->GetTransform(), DropItem{5555, 1}, 1.0f, true), nullptr);
    // The refusal must also leave no half-made view behind under the root.
    EXPECT_TRUE(root_->Children().empty());
}

}  // namespace
}  // namespace gametoolstest
