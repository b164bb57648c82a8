#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/config/LogCapture.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QEraseElementView;

// A view object as the templates build it: anchor/content/root with two pictures below the root.
class Match3BoardViewsElement : public ::testing::Test {
protected:
    Match3BoardViewsElement() {
        headlesstest::LoadBuiltContent();
        object = &engine::GameObject::Create("view");
        auto& anchor = engine::GameObject::Create("anchor", object);
        auto& content = engine::GameObject::Create("content", &anchor);
        root = &engine::GameObject::Create("root", &content);
        icon = &engine::GameObject::Create("icon", root).AddComponent<engine::SpriteRenderer>();
        glow = &engine::GameObject::Create("glow", root).AddComponent<engine::SpriteRenderer>();
        view = &object->AddComponent<QEraseElementView>();
        element = std::make_shared<QEraseElement>(QElementName::NORMAL_A, "", QCellShape{});
        element->SetCoordinate({2, 3});
    }

    // Whole frames of 0.8 ms, which divide every bounce leg exactly.
    void Run(double seconds) {
        for (long long i = std::llround(seconds / 0.0008); i > 0; --i) world->RunFrame(0.0008);
    }
    glm::vec2 Local() const { return glm::vec2(object->GetTransform().LocalPosition()); }

    viewtest::ScopedWorld world;
    engine::GameObject* object = nullptr;
    engine::GameObject* root = nullptr;
    engine::SpriteRenderer* icon = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    QEraseElementView* view = nullptr;
    std::shared_ptr<QEraseElement> element;
};

TEST_F(Match3BoardViewsElement, FadeDrawsWithCopiesBelowTheThresholdAndSharedMaterialsFromIt) {
    auto tinted = engine::Material::Create("tinted");
    tinted->SetColor("_TintColor", engine::Color{1.0f, 0.5f, 0.5f, 1.0f});
    auto plain = engine::Material::Create("plain");
    glow->SetSharedMaterial(tinted);
    auto* bare = &engine::GameObject::Create("bare", root).AddComponent<engine::SpriteRenderer>();
    bare->SetSharedMaterial(plain);

    view->SetAlpha(1.0f);
    // A renderer without a material gets the shared fading one, so that it can fade too.
    const auto shared = icon->SharedMaterial();
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->HasProperty("_Color"));

    view->SetAlpha(0.5f);
    EXPECT_NE(icon->SharedMaterial(), shared);
    EXPECT_FLOAT_EQ(icon->SharedMaterial()->Tint().a, 0.5f);  // the drawn alpha is halved
    EXPECT_FLOAT_EQ(glow->SharedMaterial()->GetColor("_TintColor").a, 0.5f);
    EXPECT_FLOAT_EQ(glow->SharedMaterial()->GetColor("_TintColor").g, 0.5f);
    EXPECT_FLOAT_EQ(tinted->GetColor("_TintColor").a, 1.0f);  // the shared one is never touched
    EXPECT_FALSE(bare->SharedMaterial()->HasProperty("_Color"));
    EXPECT_FALSE(bare->SharedMaterial()->HasProperty("_TintColor"));

    view->SetAlpha(0.98f);
    EXPECT_EQ(icon->SharedMaterial(), shared);
    EXPECT_EQ(glow->SharedMaterial(), tinted);
    view->SetAlpha(0.979f);
    EXPECT_NE(glow->SharedMaterial(), tinted);
    EXPECT_FLOAT_EQ(glow->SharedMaterial()->GetColor("_TintColor").a, 0.979f);

    // The renderers were fixed at the first fade: one added later keeps its material.
    auto* late = &engine::GameObject::Create("late", root).AddComponent<engine::SpriteRenderer>();
    late->SetSharedMaterial(tinted);
    view->SetAlpha(0.2f);
    EXPECT_EQ(late->SharedMaterial(), tinted);
}

TEST_F(Match3BoardViewsElement, ClipsOfLowerPriorityAreRefusedAndMissingOnesCallBackAtOnce) {
    auto& player = object->AddComponent<engine::ClipAnimation>();
    for (const char* name : {"Shake", "Pop"}) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->SetLength(0.5f);
        player.AddClip(clip, name);
    }
    int calls = 0;
    EXPECT_FLOAT_EQ(view->PlayAnimation("Shake", 2, [&] { ++calls; }), 0.5f);
    EXPECT_EQ(calls, 0);

    LogCapture log;
    EXPECT_FLOAT_EQ(view->PlayAnimation("Pop", 1, [&] { ++calls; }), 0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.CountExact("Play element anim occurred higher priority anim playing!"), 1);
    EXPECT_TRUE(player.IsPlaying("Shake"));

    // An equal priority replaces the clip and resets the view's motion first.
    root->GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    EXPECT_FLOAT_EQ(view->PlayAnimation("Pop", 2, [&] { ++calls; }), 0.5f);
    EXPECT_TRUE(player.IsPlaying("Pop"));
    EXPECT_EQ(root->GetTransform().LocalPosition(), glm::vec3(0.0f));
    Run(0.4);
    EXPECT_EQ(calls, 1);
    // After the clips' lengths; the replaced clip's callback still comes, so that its effect goes on.
    Run(0.2);
    EXPECT_EQ(calls, 3);

    EXPECT_FLOAT_EQ(view->PlayAnimation("Nowhere", 0, [&] { ++calls; }), 0.0f);
    EXPECT_EQ(calls, 4);
}

TEST_F(Match3BoardViewsElement, LandingBounceGoesOutAndBackThenSettlesOnTheCell) {
    view->InitElement(element);
    const glm::vec2 cell = QEraseElementView::CoordinateToPostion({2, 3});
    view->DoBounce(cell, {0.0f, 1.0f}, 0.0f);
    EXPECT_TRUE(view->isPlayBounceAnimation());
    EXPECT_NEAR(Local().y, cell.y + 2.4f, 1e-4);
    Run(0.1008);
    EXPECT_NEAR(Local().y, cell.y + 4.8f, 1e-3);
    Run(0.072);
    EXPECT_NEAR(Local().y, cell.y, 1e-3);
    Run(0.17);
    EXPECT_TRUE(view->isPlayBounceAnimation());  // the rest of 0.18 s still runs

    // A second bounce kills the first; it ends at the element's cell of the moment.
    element->SetCoordinate({4, 1});
    view->DoBounce(cell, {1.0f, 0.0f}, 0.0f);
    EXPECT_NEAR(Local().x, cell.x + 2.4f, 1e-4);
    Run(0.1008 + 0.072 + 0.18 + 0.01);
    EXPECT_FALSE(view->isPlayBounceAnimation());
    EXPECT_EQ(Local(), QEraseElementView::CoordinateToPostion({4, 1}));

    view->DoBounce(cell, {0.0f, -1.0f}, 0.0f);
    view->EndBounce();
    EXPECT_FALSE(view->isPlayBounceAnimation());
    Run(0.5);
    EXPECT_NEAR(Local().y, cell.y - 2.4f, 1e-4);  // stopped where it stood
}

TEST_F(Match3BoardViewsElement, RenderOrderCacheIsFixedAtFirstUseAndTemporaryLiftsUndoExactly) {
    auto& hidden = engine::GameObject::Create("hidden", root);
    auto* later = &hidden.AddComponent<engine::SpriteRenderer>();
    hidden.SetActive(false);
    icon->SetSortingOrder(150);
    glow->SetSortingOrder(149);
    later->SetSortingOrder(7);

    view->ChangeRenderOrder("Effect", 300, false);
    EXPECT_EQ(icon->SortingLayerName(), "Effect");
    EXPECT_EQ(icon->SortingOrder(), 300);
    hidden.SetActive(true);
    view->ChangeRenderOrder("GameUI", 0, true);
    EXPECT_EQ(icon->SortingLayerName(), "GameUI");
    EXPECT_EQ(icon->SortingOrder(), 300);            // the order is left alone
    EXPECT_NE(later->SortingLayerName(), "GameUI");  // activated after the cache was filled

    glow->SetSortingOrder(149);
    std::function<void()> reset;
    view->AddSortOrderTemp(10, reset);
    EXPECT_EQ(icon->SortingOrder(), 310);
    EXPECT_EQ(glow->SortingOrder(), 159);
    EXPECT_EQ(later->SortingOrder(), 17);
    ASSERT_TRUE(reset);
    reset();
    EXPECT_EQ(icon->SortingOrder(), 300);
    EXPECT_EQ(glow->SortingOrder(), 149);
    EXPECT_EQ(later->SortingOrder(), 7);
}

TEST_F(Match3BoardViewsElement, FadeTweenStepsFromTheStartToTheEndAndDiesWithTheViewsTweens) {
    view->SetAlpha(1.0f);
    view->DoAlpha(1.0f, 0.0f, 0.2f);
    Run(0.1);
    const float half = icon->SharedMaterial()->Tint().a;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 0.98f);
    view->Reset();  // kills the tweens targeted at the view and shows it fully
    Run(0.2);
    EXPECT_FLOAT_EQ(icon->SharedMaterial()->Tint().a, 1.0f);
}

// The hint glow is an effect from the pool under the drawn root, one below the piece; asked again
// it is the same one. Releasing the view hands the glow back and unbinds the element; with the
// cache the pool takes the view under its template's name, without it the view is destroyed.
TEST_F(Match3BoardViewsElement, TheGlowComesFromThePoolAndReleaseUnbindsTheView) {
    QMatch3::QEraseElementPool* pool = QMatch3::QEraseElementPool::Instance();
    pool->SetLoader([](const std::string& name) {
        auto& made = engine::GameObject::Create(name);
        if (name == "outLine")
            made.AddComponent<engine::SpriteRenderer>();
        else
            made.AddComponent<QEraseElementView>();
        return &made;
    });
    struct Unload {
        QMatch3::QEraseElementPool* pool;
        ~Unload() {
            pool->SetLoader(nullptr);
            pool->Clear();
        }
    } unload{pool};
    view->InitElement(element);
    element->view = view;
    view->FixOutLineOrder(0);  // no glow yet: nothing to order
    engine::SpriteRenderer* shown = view->ShowOutLine();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(view->ShowOutLine(), shown);
    EXPECT_EQ(shown->Owner().Parent(), root);
    const int order = QEraseElementView::ElementOrder(*element);
    EXPECT_EQ(shown->SortingOrder(), order - 1);
    EXPECT_EQ(shown->SortingLayerName(), "Element");
    view->FixOutLineOrder(42);
    EXPECT_EQ(shown->SortingOrder(), 42);
    view->FixOutLineOrder(0);
    EXPECT_EQ(shown->SortingOrder(), order - 1);

    const std::string templateName = QMatch3::BoardViewLookups::ElementPrefab(*element);
    view->Release(true);
    EXPECT_EQ(pool->IdleFx("outLine"), 1u);
    EXPECT_EQ(pool->IdleViews(templateName), 1u);
    EXPECT_EQ(element->view, nullptr);
    EXPECT_EQ(view->element(), nullptr);
    EXPECT_TRUE(object->GetComponent<QEraseElementView>());  // parked, not destroyed

    QEraseElementView* other = pool->Get(templateName, nullptr);
    ASSERT_EQ(other, view);
    other->InitElement(element);
    engine::Ref<engine::GameObject> gone(object);
    other->Release(false);
    world->RunFrame(0.02);
    EXPECT_FALSE(gone);
    EXPECT_EQ(pool->IdleViews(templateName), 0u);
}

}  // namespace
