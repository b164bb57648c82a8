/*
 * Tests the views of particular element kinds: which pictures they show for an element's state,
 * how they place them, and what survives when a view is bound again. Most tests build a bare view
 * object by hand, hang pictures below its root, assign them to the view's public fields and then
 * bind an element with InitElement, so the fields must be filled before that call. The last test
 * instead instantiates the templates from the packed bundle and measures what they draw against
 * the cells the element table gives them.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <memory>

#include "base/EnumNames.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseBearElement.h"
#include "game/match3/model/QEraseColorBottleElement.h"
#include "game/match3/model/QEraseColorBoxElement.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QErasePuddingElement.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using namespace QMatch3;

// The new object belongs to the scene under its parent; the pointer returned does not own the
// renderer.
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
        // Each call redirects lastRoot, so a view's pictures have to be created after its own
        // object and before the next one.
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
    // The string holds one colour digit per slot, with 0 for an empty one. Here slots 0, 1 and 3
    // are filled, which gives the count of 3.
    view.InitElement(
        std::make_shared<QEraseColorBoxElement>(QElementName::COLOR_BOX, "12030000", QCellShape{}));

    EXPECT_EQ(count->Text(), "3");
    EXPECT_TRUE(slots[0]->Enabled());
    EXPECT_FALSE(slots[2]->Enabled());
    // EraseColor takes a colour and returns the index of the slot it cleared, or -1. Colour 0
    // matches whatever slot comes next in the clearing order, so the mask goes from 12030000 to
    // 02030000.
    EXPECT_EQ(view.EraseColor(0), 0);  // the clearing order starts at slot 0
    EXPECT_EQ(view.EraseColor(3), 3);
    EXPECT_EQ(view.colorMaskOnView(), "02000000");
    EXPECT_FALSE(slots[3]->Enabled());
    EXPECT_EQ(count->Text(), "1");
    // No slot holds colour 4, so nothing is cleared and the mask must stay as it was.
    EXPECT_EQ(view.EraseColor(4), -1);
    EXPECT_EQ(view.colorMaskOnView(), "02000000");
    EXPECT_EQ(view.EraseColor(0), 1);  // 0, 2, 4, 6 are empty: 1 is next
    EXPECT_TRUE(view.IsEmpty());
}

TEST_F(Match3BoardViewsVariants, ColourBottleHidesEmptiedSlotsAndAnEmptyBottleClearsNothing) {
    auto& object = MakeViewObject("bottle");
    auto& view = object.AddComponent<QEraseColorBottleView>();
    for (int i = 0; i < 5; ++i) view.bottles.emplace_back(Picture("slot", *lastRoot));
    view.InitElement(
        std::make_shared<QEraseColorBottleElement>(QElementName::COLOR_BOTTLE, "00000", QCellShape{}));
    EXPECT_TRUE(view.IsEmpty());
    EXPECT_EQ(view.EraseColor(0), -1);
    EXPECT_FALSE(view.bottles[0]->Owner().ActiveSelf());

    // Binding the same view again must bring back slot 0, which the empty bottle had hidden.
    view.InitElement(
        std::make_shared<QEraseColorBottleElement>(QElementName::COLOR_BOTTLE, "30300", QCellShape{}));
    EXPECT_TRUE(view.bottles[0]->Owner().ActiveSelf());
    EXPECT_FALSE(view.bottles[1]->Owner().ActiveSelf());
    EXPECT_EQ(view.EraseColor(3), 0);  // the first from the start, not the end
    // Slot 0 went with the call before, so a request for any colour now finds slot 2, the last one
    // filled.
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
    // Odd values stand upright and even ones lie down, with the size going up every second value:
    // 3 and 4 both give 2. Values outside 1 to 8, tried here with 0 and 9, take the form of 8.
    const Case cases[] = {{1, 1, false, {0, 64}},    {2, 1, true, {64, 0}},     {3, 2, false, {64, 192}},
                          {4, 2, true, {192, 64}},   {5, 3, false, {128, 320}}, {6, 3, true, {320, 128}},
                          {7, 4, false, {192, 448}}, {8, 4, true, {448, 192}},  {0, 4, true, {448, 192}},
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
        // An upright bear covers size by twice size cells, and the position is the middle of that
        // block measured from the centre of its lower-left cell. For value 3 the block is 2 x 4,
        // so x is (2 - 1) * 64 = 64 and y is (4 - 1) * 64 = 192. Lying down swaps the two.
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
    // The fruit stays set in all cases, so the level alone decides whether the shadow shows.
    pudding->SetHasFruit(true);
    struct Case {
        int level;
        int shown;  // index of the sprite shown, -1 none
        bool shadow;
    };
    // Level n shows sprite n - 1. Level 0 has no sprite and level 4 is past the three there are,
    // so both must hide them all rather than index outside the list.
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
    // The template's picture and the arrow's order of 3 must be in place before the first
    // InitElement, because later bindings are expected to return to them.
    view.icon->SetSprite(own);
    auto& decoration = engine::GameObject::Create("moveRoot", lastRoot);
    auto* arrow = Picture("arrow", decoration);
    arrow->SetSortingOrder(3);
    view.moveRoot = &decoration;

    view.InitElement(
        std::make_shared<QEraseNormalElement>(QElementName::NORMAL_SPECIAL_A, "Fish", QCellShape{}));
    EXPECT_NE(view.icon->GetSprite(), own);
    EXPECT_EQ(view.icon->SortingOrder(), 150);
    // The arrow's own order is kept as an offset above the icon: 3 + 150 + 2 = 155. Adding to the
    // current value instead would give 307 at the second binding.
    EXPECT_EQ(arrow->SortingOrder(), 3 + 150 + 2);
    EXPECT_FALSE(decoration.ActiveSelf());

    view.InitElement(std::make_shared<QEraseNormalElement>(QElementName::NORMAL_B, "", QCellShape{}));
    EXPECT_EQ(view.icon->GetSprite(), own);
    EXPECT_EQ(arrow->SortingOrder(), 3 + 150 + 2);  // never accumulates across bindings

    view.InitElement(
        std::make_shared<QEraseNormalElement>(QElementName::NORMAL_SPECIAL_D, "Move", QCellShape{}));
    // The decoration shows for the Move piece only; the Fish piece above left it hidden.
    EXPECT_TRUE(decoration.ActiveSelf());
}

TEST_F(Match3BoardViewsVariants, GroundElementViewHasNoRootYetSurvivesResetsAndFades) {
    auto& object = MakeViewObject("ground");
    auto& view = object.AddComponent<QEraseHasGroundElementView>();
    // MakeViewObject did create these transforms, so the null results come from the view class
    // itself and not from a missing child.
    EXPECT_EQ(view.root(), nullptr);
    EXPECT_EQ(view.anchor(), nullptr);
    EXPECT_EQ(view.body(), nullptr);
    EXPECT_EQ(view.GetPosition(), glm::vec3(0.0f));
    view.Reset();
    EXPECT_EQ(view.ShowOutLine(), nullptr);
    EXPECT_FLOAT_EQ(view.PlayAnimation("Nowhere", 0, nullptr), 0.0f);
    // There is nothing to compare here: the test passes if the call returns without a root to
    // fade.
    view.SetAlpha(0.5f);
}

// An element of several cells is anchored on its lower-left cell, so its template must draw it
// over the middle of the block: a picture centred on the anchor hangs a cell outside the block.
TEST_F(Match3BoardViewsVariants, ShippedViewsOfSeveralCellsAreDrawnOverTheirBlock) {
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetLibrary::OpenBundle("match3");
    ASSERT_TRUE(bundle) << "scripts/build packs the bundles before the tests run";
    // The views name their pictures in the board's bundle, found when they wake.
    engine::SpriteLookup::Install([bundle](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
        const std::size_t colon = name.find(':');
        return colon != std::string_view::npos && name.substr(0, colon) == "match3"
                   ? bundle->LoadSprite(name.substr(colon + 1))
                   : nullptr;
    });
    // The lookup is global, so it is removed by a destructor, which also runs when a failed ASSERT
    // returns early from the test.
    struct Uninstall {
        ~Uninstall() { engine::SpriteLookup::Install(nullptr); }
    } uninstall;
    int checked = 0;
    for (const auto& item : base::EnumTableOf<QElementName>().Entries()) {
        auto row = QTableManager::Instance().GetM3ElementByID(item.value);
        if (!row || row->Template().empty() || (row->Width() <= 1 && row->Height() <= 1)) continue;
        SCOPED_TRACE(std::string(item.name));
        std::shared_ptr<const engine::Template> view = bundle->LoadTemplate(row->Template());
        ASSERT_TRUE(view);
        engine::GameObject& object = engine::Instantiate(*view);
        // The bounds start inverted, so an object that draws no sprite leaves low above high and
        // is caught by the check after the loop.
        glm::vec2 low(1e9f), high(-1e9f);
        for (engine::SpriteRenderer* picture :
             object.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
            if (!picture->GetSprite()) continue;
            const engine::Sprite& sprite = *picture->GetSprite();
            const glm::vec2 size = sprite.Size();
            for (const glm::vec2 corner :
                 {glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.0f, 1.0f), glm::vec2(1.0f)}) {
                // Corners run from 0 to 1 across the sprite; taking off the pivot puts them
                // relative to the renderer's origin. All four are transformed, because a rotation
                // can make any of them the extreme one.
                const glm::vec2 local = (corner - sprite.pivot) * size;
                const glm::vec2 world(picture->GetTransform().TransformPoint(glm::vec3(local, 0.0f)));
                low = glm::min(low, world);
                high = glm::max(high, world);
            }
        }
        ASSERT_LT(low.x, high.x) << "draws nothing";
        const glm::vec2 block(128.0f * static_cast<float>(row->Width()),
                              128.0f * static_cast<float>(row->Height()));
        // The origin is the centre of the lower-left cell, half a cell in from the block's corner.
        // A block two cells wide is 256 units, so its middle is at 128 - 64 = 64.
        const glm::vec2 middle = block * 0.5f - 64.0f;
        const glm::vec2 drawn = (low + high) * 0.5f;
        // The tolerance is a quarter of a cell. A picture centred on the anchor of a two-cell
        // block would be 64 off and fail.
        EXPECT_NEAR(drawn.x, middle.x, 32.0f);
        EXPECT_NEAR(drawn.y, middle.y, 32.0f);
        // The block reaches from -64 to its size less 64, and pictures may overhang it by 16. For
        // two cells that allows -80 to 208.
        EXPECT_GE(low.x, -64.0f - 16.0f);
        EXPECT_GE(low.y, -64.0f - 16.0f);
        EXPECT_LE(high.x, block.x - 64.0f + 16.0f);
        EXPECT_LE(high.y, block.y - 64.0f + 16.0f);
        ++checked;
    }
    // Rows are skipped silently above, so without this count the test would pass even if it had
    // measured nothing.
    EXPECT_GE(checked, 2);  // the nest and the colour bottle
}

}  // namespace
