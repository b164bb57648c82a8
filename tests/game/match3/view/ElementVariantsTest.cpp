#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/match3/model/QEraseBearElement.h"
#include "game/match3/model/QEraseColorBottleElement.h"
#include "game/match3/model/QEraseColorBoxElement.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QErasePuddingElement.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using namespace QMatch3;

engine::SpriteRenderer* Picture(const char* name, engine::GameObject& parent) {
    return &engine::GameObject::Create(name, &parent).AddComponent<engine::SpriteRenderer>();
}

class Match3BoardViewsVariants : public ::testing::Test {
protected:
    Match3BoardViewsVariants() { headlesstest::LoadBuiltContent(); }
    // The three transforms every pooled view template has.
    engine::GameObject& MakeViewObject(const char* name) {
        auto& object = engine::GameObject::Create(name);
        auto& anchor = engine::GameObject::Create("anchor", &object);
        auto& content = engine::GameObject::Create("content", &anchor);
        lastRoot = &engine::GameObject::Create("root", &content);
        return object;
    }
    viewtest::ScopedWorld world;
    engine::GameObject* lastRoot = nullptr;
};

TEST_F(Match3BoardViewsVariants, ColourBoxCountsItsSlotsAndClearsThemInItsOrder) {
    auto& object = MakeViewObject("box");
    std::vector<engine::Ref<engine::SpriteRenderer>> slots;
    for (int i = 0; i < 8; ++i) slots.emplace_back(Picture("slot", *lastRoot));
    auto* count = &engine::GameObject::Create("num", lastRoot).AddComponent<engine::TextRenderer>();
    auto& view = object.AddComponent<QEraseColorBoxView>();
    view.rockets = slots;
    view.num = count;
    view.sprites.resize(6);
    view.InitElement(std::make_shared<QEraseColorBoxElement>(QElementName::COLOR_BOX, "12030000", QCellShape{}));

    EXPECT_EQ(count->Text(), "3");
    EXPECT_TRUE(slots[0]->Enabled());
    EXPECT_FALSE(slots[2]->Enabled());
    EXPECT_EQ(view.EraseColor(0), 0);  // the clearing order starts at slot 0
    EXPECT_EQ(view.EraseColor(3), 3);
    EXPECT_EQ(view.colorMaskOnView(), "02000000");
    EXPECT_FALSE(slots[3]->Enabled());
    EXPECT_EQ(count->Text(), "1");
    EXPECT_EQ(view.EraseColor(4), -1);
    EXPECT_EQ(view.colorMaskOnView(), "02000000");
    EXPECT_EQ(view.EraseColor(0), 1);  // 0, 2, 4, 6 are empty: 1 is next
    EXPECT_TRUE(view.IsEmpty());
}

TEST_F(Match3BoardViewsVariants, ColourBottleHidesEmptiedSlotsAndAnEmptyBottleClearsNothing) {
    auto& object = MakeViewObject("bottle");
    auto& view = object.AddComponent<QEraseColorBottleView>();
    for (int i = 0; i < 5; ++i) view.bottles.emplace_back(Picture("slot", *lastRoot));
    view.InitElement(std::make_shared<QEraseColorBottleElement>(QElementName::COLOR_BOTTLE, "00000", QCellShape{}));
    EXPECT_TRUE(view.IsEmpty());
    EXPECT_EQ(view.EraseColor(0), -1);
    EXPECT_FALSE(view.bottles[0]->Owner().ActiveSelf());

    view.InitElement(std::make_shared<QEraseColorBottleElement>(QElementName::COLOR_BOTTLE, "30300", QCellShape{}));
    EXPECT_TRUE(view.bottles[0]->Owner().ActiveSelf());
    EXPECT_FALSE(view.bottles[1]->Owner().ActiveSelf());
    EXPECT_EQ(view.EraseColor(3), 0);  // the first from the start, not the end
    EXPECT_EQ(view.EraseColor(0), 2);
    EXPECT_TRUE(view.IsEmpty());
}

TEST_F(Match3BoardViewsVariants, BearCoversItsBlockInEachForm) {
    struct Case {
        int param;
        float size;
        bool horizontal;
        glm::vec2 position;
    };
    const Case cases[] = {{1, 1, false, {0, 64}},     {2, 1, true, {64, 0}},      {3, 2, false, {64, 192}},
                          {4, 2, true, {192, 64}},    {5, 3, false, {128, 320}},  {6, 3, true, {320, 128}},
                          {7, 4, false, {192, 448}},  {8, 4, true, {448, 192}},   {0, 4, true, {448, 192}},
                          {9, 4, true, {448, 192}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        auto& object = MakeViewObject("bear");
        auto& view = object.AddComponent<QEraseBearView>();
        view.main = Picture("main", *lastRoot);
        view.SetBearSize(c.param);
        const engine::Transform& main = view.main->GetTransform();
        EXPECT_EQ(view.size(), c.size);
        EXPECT_EQ(view.isHorizon(), c.horizontal);
        EXPECT_FLOAT_EQ(main.LocalScale().x, 0.25f * c.size);
        EXPECT_FLOAT_EQ(main.LocalScale().y, 0.25f * c.size);
        EXPECT_EQ(glm::vec2(main.LocalPosition()), c.position);
        EXPECT_FLOAT_EQ(main.LocalRotation(), c.horizontal ? 90.0f : 0.0f);
    }
}

TEST_F(Match3BoardViewsVariants, PuddingShowsItsLevelAndTheShadowOnlyAtTheLastLevelWithFruit) {
    auto& object = MakeViewObject("pudding");
    auto& view = object.AddComponent<QErasePuddingView>();
    for (int i = 0; i < 3; ++i) view.sprites.emplace_back(Picture("level", *lastRoot));
    view.shadow = Picture("shadow", *lastRoot);
    auto pudding = std::make_shared<QErasePuddingElement>(QElementName::PUDDING, "", QCellShape{});
    pudding->SetHasFruit(true);
    struct Case {
        int level;
        int shown;  // index of the sprite shown, -1 none
        bool shadow;
    };
    for (const Case& c : {Case{1, 0, true}, Case{2, 1, false}, Case{0, -1, false}, Case{4, -1, false}}) {
        SCOPED_TRACE(c.level);
        pudding->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, c.level);
        view.InitElement(pudding);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(view.sprites[i]->Owner().ActiveSelf(), i == c.shown);
        EXPECT_EQ(view.shadow->Owner().ActiveSelf(), c.shadow);
    }
}

TEST_F(Match3BoardViewsVariants, PooledNormalViewShowsItsTemplatePictureAgainForAPlainPiece) {
    auto& object = MakeViewObject("NORMAL_B");
    auto& view = object.AddComponent<QEraseNormalView>();
    view.icon = Picture("icon", *lastRoot);
    auto own = std::make_shared<engine::Sprite>();
    view.icon->SetSprite(own);
    auto& decoration = engine::GameObject::Create("moveRoot", lastRoot);
    auto* arrow = Picture("arrow", decoration);
    arrow->SetSortingOrder(3);
    view.moveRoot = &decoration;

    view.InitElement(std::make_shared<QEraseNormalElement>(QElementName::NORMAL_SPECIAL_A, "Fish", QCellShape{}));
    EXPECT_NE(view.icon->GetSprite(), own);
    EXPECT_EQ(view.icon->SortingOrder(), 150);
    EXPECT_EQ(arrow->SortingOrder(), 3 + 150 + 2);
    EXPECT_FALSE(decoration.ActiveSelf());

    view.InitElement(std::make_shared<QEraseNormalElement>(QElementName::NORMAL_B, "", QCellShape{}));
    EXPECT_EQ(view.icon->GetSprite(), own);
    EXPECT_EQ(arrow->SortingOrder(), 3 + 150 + 2);  // never accumulates across bindings

    view.InitElement(std::make_shared<QEraseNormalElement>(QElementName::NORMAL_SPECIAL_D, "Move", QCellShape{}));
    EXPECT_TRUE(decoration.ActiveSelf());
}

TEST_F(Match3BoardViewsVariants, GroundElementViewHasNoRootYetSurvivesResetsAndFades) {
    auto& object = MakeViewObject("ground");
    auto& view = object.AddComponent<QEraseHasGroundElementView>();
    EXPECT_EQ(view.root(), nullptr);
    EXPECT_EQ(view.anchor(), nullptr);
    EXPECT_EQ(view.body(), nullptr);
    EXPECT_EQ(view.GetPosition(), glm::vec3(0.0f));
    view.Reset();
    EXPECT_EQ(view.ShowOutLine(), nullptr);
    EXPECT_FLOAT_EQ(view.PlayAnimation("Nowhere", 0, nullptr), 0.0f);
    view.SetAlpha(0.5f);
}

}  // namespace
