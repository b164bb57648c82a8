/*
 * Exercises the CommonUtils helpers for scene objects, renderers, particles, UI and vector maths.
 * The SceneUtils fixture builds a small tree with one inactive branch, and many expectations turn
 * on whether a helper enters that branch and whether it counts the object it starts from. The UI
 * test builds its own canvas through GuiFixture, and the maths test needs no scene. Tests that
 * change the current render device or the input state put it back at the end, because both outlive
 * a single test.
 */
#include "game/core/utils/CommonUtilsMath.h"
#include "game/core/utils/CommonUtilsRender.h"
#include "game/core/utils/CommonUtilsScene.h"

#include "engine/gui/Button.h"
#include "engine/gui/UiText.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Empty components: lookups can tell them apart only by type and by the object they sit on.
struct Marker : engine::Component {};
struct Other : engine::Component {};

// root
//   a            (Marker)
//     a0
//     a1         (Marker)
//   b            inactive, (Marker)
//     b0         (Marker)
//   c
//     c0 .. c5   (c3: Marker, named "x"; c5 named "x" without one)
// second root
class SceneUtils : public ::testing::Test {
protected:
    // The order of creation sets the sibling order (a 0, b 1, c 2 under root) that the comparison
    // and search tests count on. The world is a member, so it is already constructed when this
    // body creates the first object.
    SceneUtils() {
        root = &GameObject::Create("root");
        a = &GameObject::Create("a", root);
        a->AddComponent<Marker>();
        a0 = &GameObject::Create("a0", a);
        a1 = &GameObject::Create("a1", a);
        a1->AddComponent<Marker>();
        b = &GameObject::Create("b", root);
        b->AddComponent<Marker>();
        b0 = &GameObject::Create("b0", b);
        b0->AddComponent<Marker>();
        // Only b itself is switched off. b0 keeps its own active flag and is inactive just through
        // its parent, a difference several tests depend on.
        b->SetActive(false);
        c = &GameObject::Create("c", root);
        for (int i = 0; i < 6; ++i) cs.push_back(&GameObject::Create(i == 3 || i == 5 ? "x" : "c" + std::to_string(i), c));
        cs[3]->AddComponent<Marker>();
        second = &GameObject::Create("second");
    }

    static engine::Transform& T(GameObject* object) { return object->GetTransform(); }

    engine::World world;
    GameObject *root, *a, *a0, *a1, *b, *b0, *c, *second;
    std::vector<GameObject*> cs;
};

TEST_F(SceneUtils, CompareHierarchy) {
    using CommonUtils::CompareHierarchy;
    EXPECT_EQ(CompareHierarchy(T(a), T(a)), 0);
    EXPECT_LT(CompareHierarchy(T(a), T(a1)), 0);   // an ancestor sorts first
    EXPECT_GT(CompareHierarchy(T(a1), T(a)), 0);
    // One object is an ancestor of the other, and the result is the difference in depth: a1 lies
    // two levels below root.
    EXPECT_EQ(CompareHierarchy(T(root), T(a1)), -2);
    EXPECT_EQ(CompareHierarchy(T(cs[2]), T(cs[5])), -3);
    EXPECT_EQ(CompareHierarchy(T(a1), T(cs[0])), -2);  // through a (0) and c (2) under root
    // The paths part under root, so the sibling indices of b and a decide: 1 - 0 = 1.
    EXPECT_EQ(CompareHierarchy(T(b0), T(a0)), 1);
    EXPECT_EQ(CompareHierarchy(T(cs[4]), T(second)), -1);  // different roots: 0 - 1
    EXPECT_EQ(CompareHierarchy(T(second), T(a0)), 1);

    std::vector<engine::Transform*> parents;
    CommonUtils::GetParents(T(cs[1]), parents);
    // Parents are listed from the nearest up to the root, without the starting object.
    EXPECT_EQ(parents, (std::vector<engine::Transform*>{&T(c), &T(root)}));
}

TEST_F(SceneUtils, RemoveAllChildrenTakesEffectAtTheFramesEnd) {
    // Removal only marks the children. Until the frame has run they still count and can still be
    // reached, so a caller must not take the parent for empty straight after the call.
    CommonUtils::RemoveAllChildren(T(c));
    EXPECT_EQ(c->ChildCount(), 6u);
    for (GameObject* child : cs) EXPECT_TRUE(child->IsDestroying());
    world.RunFrame(0.02);
    EXPECT_EQ(c->ChildCount(), 0u);
    CommonUtils::RemoveAllChildren(T(c));  // nothing to remove
    world.RunFrame(0.02);
    // Only c lost its children; a, b and c themselves are still under root.
    EXPECT_EQ(root->ChildCount(), 3u);
}

TEST_F(SceneUtils, ComponentLookups) {
    EXPECT_EQ(CommonUtils::GetComponentInSelfOrChild<Marker>(T(a)), a->GetComponent<Marker>());
    // root has no Marker of its own, so the search goes down and meets a first.
    EXPECT_EQ(CommonUtils::GetComponentInSelfOrChild<Marker>(T(root)), a->GetComponent<Marker>());
    // b's subtree is inactive: only the own component counts there.
    EXPECT_EQ(CommonUtils::GetComponentInSelfOrChild<Marker>(T(c)), cs[3]->GetComponent<Marker>());
    // With a switched off, the search skips both a and b and gets to cs[3]. FindChildTypeRecursive
    // ignores the active flag and still returns a.
    a->SetActive(false);
    EXPECT_EQ(CommonUtils::GetComponentInSelfOrChild<Marker>(T(root)), cs[3]->GetComponent<Marker>());
    EXPECT_EQ(CommonUtils::FindChildTypeRecursive<Marker>(T(root)), a->GetComponent<Marker>());
    a->SetActive(true);

    EXPECT_EQ(CommonUtils::FindChildTypeRecursive<Marker>(T(a)), a1->GetComponent<Marker>());
    EXPECT_EQ(CommonUtils::FindChildTypeRecursive<Marker>(T(a1)), nullptr);  // itself is not examined
    std::vector<Marker*> all;
    // The collecting form walks depth first in sibling order and includes the inactive b and b0.
    CommonUtils::FindChildTypeRecursive<Marker>(T(root), all);
    EXPECT_EQ(all, (std::vector<Marker*>{a->GetComponent<Marker>(), a1->GetComponent<Marker>(), b->GetComponent<Marker>(),
                                         b0->GetComponent<Marker>(), cs[3]->GetComponent<Marker>()}));

    // The upward search starts with the object itself: a1 returns its own Marker, not the one on
    // a. Neither cs[0], c nor root has one, so the last case gives null.
    EXPECT_EQ(CommonUtils::FindParentType<Marker>(T(a0)), a->GetComponent<Marker>());
    EXPECT_EQ(CommonUtils::FindParentType<Marker>(T(a1)), a1->GetComponent<Marker>());
    EXPECT_EQ(CommonUtils::FindParentType<Marker>(T(cs[0])), nullptr);

    // Name and type must match on the same object. cs[3] and cs[5] are both called "x" but only
    // cs[3] has a Marker, and no object is called "c3" because index 3 got the other name.
    EXPECT_EQ(CommonUtils::FindChildRecursiveNameAndType<Marker>(T(root), "x"), cs[3]->GetComponent<Marker>());
    EXPECT_EQ(CommonUtils::FindChildRecursiveNameAndType<Marker>(T(c), "c3"), nullptr);

    // The first call adds the component and the second finds it, so the address is the same and a0
    // ends up with just one.
    Other& added = CommonUtils::GetOrAddComponent<Other>(*a0);
    EXPECT_EQ(&CommonUtils::GetOrAddComponent<Other>(T(a0)), &added);
    EXPECT_EQ(a0->GetComponents<Other>().size(), 1u);

    std::string visited;
    CommonUtils::TraverseTransform(T(a), [&](engine::Transform& each) { visited += each.Owner().Name() + " "; });
    // The start object is visited first, then its children in order.
    EXPECT_EQ(visited, "a a0 a1 ");
}

TEST_F(SceneUtils, NormalizeAndVisibility) {
    T(a).SetLocalPosition(glm::vec3(3, 4, 5));
    T(a).SetLocalScale(2.0f);
    T(a).SetLocalRotation(30.0f);
    CommonUtils::Normalize(T(a));
    EXPECT_EQ(T(a).LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(T(a).LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(T(a).LocalRotation(), 0.0f);

    // Showing b0 alone does not make it visible, since an object counts as active in the hierarchy
    // only when its parents are active too. Showing b is what brings it up.
    CommonUtils::SetVisible(nullptr, *b0, true);  // already active itself, under an inactive parent
    EXPECT_TRUE(b0->ActiveSelf());
    EXPECT_FALSE(b0->ActiveInHierarchy());
    CommonUtils::SetVisible(nullptr, *b, true);
    EXPECT_TRUE(b0->ActiveInHierarchy());
}

TEST_F(SceneUtils, RenderersAndMeshes) {
    auto& near = a->AddComponent<engine::SpriteRenderer>();
    auto& below = a1->AddComponent<engine::SpriteRenderer>();
    auto& hidden = b0->AddComponent<engine::SpriteRenderer>();
    // The call starts at root, which has no renderer itself, and must still reach a and a1 below
    // it.
    CommonUtils::SetRenderLayerAndOrder(*root, "Effect", 7);
    EXPECT_EQ(near.SortingLayerName(), "Effect");
    EXPECT_EQ(below.SortingOrder(), 7);
    EXPECT_EQ(hidden.SortingLayerName(), "Default");  // inactive descendants are left alone
    EXPECT_EQ(hidden.SortingOrder(), 0);

    T(c).SetPosition(glm::vec3(100, 50, 0));
    // Without a mesh the centre falls back to the object's position.
    EXPECT_EQ(CommonUtils::GetMeshCenter(T(c)), glm::vec3(100, 50, 0));
    auto mesh = std::make_shared<engine::Mesh>();
    // The mesh spans x -10..30 and y 0..20. Doubled by the scale and moved by (100, 50) that is x
    // 80..160 and y 50..90, so the centre is (120, 70) and the top has the same x with y 90.
    mesh->positions = {{-10, 0, 0}, {30, 0, 0}, {30, 20, 0}};
    c->AddComponent<engine::MeshRenderer>().SetMesh(mesh);
    T(c).SetLocalScale(2.0f);
    EXPECT_EQ(CommonUtils::GetMeshCenter(T(c)), glm::vec3(120, 70, 0));  // bounds x 80..160, y 50..90
    EXPECT_EQ(CommonUtils::GetMeshTop(T(c)), glm::vec3(120, 90, 0));
}

// Unlike the sorting layer, the object layer reaches inactive descendants too.
TEST_F(SceneUtils, SetLayerRecursiveReachesEveryDescendant) {
    auto& onRoot = root->AddComponent<engine::SpriteRenderer>();
    auto& below = a1->AddComponent<engine::SpriteRenderer>();
    auto& hidden = b0->AddComponent<engine::SpriteRenderer>();
    auto& elsewhere = second->AddComponent<engine::SpriteRenderer>();
    CommonUtils::SetLayerRecursive(T(root), 5);
    EXPECT_EQ(onRoot.CullingLayer(), 5);
    EXPECT_EQ(below.CullingLayer(), 5);
    EXPECT_EQ(hidden.CullingLayer(), 5);
    EXPECT_EQ(elsewhere.CullingLayer(), 0);
    // Setting a layer on a1 affects only its own subtree; the renderer on root keeps 5.
    CommonUtils::SetLayerRecursive(T(a1), 2);
    EXPECT_EQ(below.CullingLayer(), 2);
    EXPECT_EQ(onRoot.CullingLayer(), 5);
}

// Banner pixels in canvas units: 2 x 960 over the pixels the UI camera draws to.
TEST_F(SceneUtils, PixelHeightInCanvasUnits) {
    auto& camera = second->AddComponent<engine::Camera>();
    // The devices below are locals of this test, so the earlier one is kept and set again at the
    // end. Otherwise the current device would point at an object that no longer exists.
    engine::RenderDevice* previous = engine::RenderDevice::Current();
    engine::RenderDevice::SetCurrent(nullptr);
    EXPECT_FLOAT_EQ(CommonUtils::TransformPxHeightToCanvasHeight(camera, 150.0f), 150.0f);  // headless

    engine::NullRenderDevice half({540, 960});
    engine::RenderDevice::SetCurrent(&half);
    // 2 x 960 canvas units over 960 pixels is 2 units per pixel, so 150 pixels become 300.
    EXPECT_FLOAT_EQ(CommonUtils::TransformPxHeightToCanvasHeight(camera, 150.0f), 300.0f);
    engine::NullRenderDevice wide({2160, 1920});  // letterboxed: the canvas keeps 1920 pixels of height
    engine::RenderDevice::SetCurrent(&wide);
    EXPECT_FLOAT_EQ(CommonUtils::TransformPxHeightToCanvasHeight(camera, 150.0f), 150.0f);
    // Half the orthographic size halves the result: 2 x 480 / 1920 = 0.5, and 150 x 0.5 = 75.
    camera.SetOrthographicSize(480.0f);
    EXPECT_FLOAT_EQ(CommonUtils::TransformPxHeightToCanvasHeight(camera, 150.0f), 75.0f);

    // A target texture takes the place of the device's size: 2 x 480 / 480 = 2, although the
    // device is still 1920 pixels high.
    camera.SetTargetTexture(engine::Texture::CreateTarget(270, 480, "capture"));
    EXPECT_FLOAT_EQ(CommonUtils::TransformPxHeightToCanvasHeight(camera, 150.0f), 300.0f);
    camera.SetTargetTexture(nullptr);
    engine::RenderDevice::SetCurrent(previous);
}

TEST_F(SceneUtils, ParticleEffectLength) {
    auto& looping = cs[0]->AddComponent<engine::ParticleSystem>();
    looping.loop = true;
    looping.SetEmissionEnabled(false);
    // A system that does not emit counts as length 0 even when it loops. A looping one that emits
    // has no end and gives -1, which callers must not use as a wait time.
    EXPECT_EQ(CommonUtils::ParticleSystemLength(*cs[0]), 0.0f);
    looping.SetEmissionEnabled(true);
    EXPECT_EQ(CommonUtils::ParticleSystemLength(*cs[0]), -1.0f);

    auto& burst = cs[1]->AddComponent<engine::ParticleSystem>();
    burst.startDelay = 0.5f;
    burst.lifetime = {0.8f, 0.8f};
    burst.duration = 2.0f;
    burst.rate = 0.0f;
    // With rate 0 the duration of 2 s does not count: 0.5 + 0.8 = 1.3. Once the rate is above 0
    // the longer span counts: 0.5 + 2.0 = 2.5.
    EXPECT_FLOAT_EQ(CommonUtils::ParticleSystemLength(*cs[1]), 1.3f);  // delay + lifetime
    burst.rate = 5.0f;
    EXPECT_FLOAT_EQ(CommonUtils::ParticleSystemLength(*cs[1]), 2.5f);  // delay + the longer of duration and lifetime

    CommonUtils::StopParticalSystem(*cs[1]);
    EXPECT_FALSE(burst.EmissionEnabled());
    EXPECT_FALSE(burst.IsPlaying());
    // Stopping also turns emission off, so the length drops to 0 until PlayParticalSystem turns it
    // on again. Measure the length while emission is on.
    EXPECT_EQ(CommonUtils::ParticleSystemLength(*cs[1]), 0.0f);
    CommonUtils::PlayParticalSystem(*cs[1]);
    EXPECT_TRUE(burst.EmissionEnabled());
    EXPECT_TRUE(burst.IsPlaying());
    CommonUtils::PauseParticalSystem(*cs[1]);
    EXPECT_TRUE(burst.IsPaused());
    CommonUtils::PlayParticalSystem(*cs[2]);  // no system: nothing happens
}

TEST(SceneUtilsUi, ImagesTextsAndPointer) {
    guitest::GuiFixture gui;
    GameObject& icon = gui.Element("icon", nullptr, {100, 0}, {10, 10});
    auto& image = *icon.GetComponent<engine::UiImage>();
    auto& rect = *icon.GetComponent<engine::RectTransform>();
    // Anchors set apart, so that the later check can tell whether SetImageNativeSize pulled them
    // together.
    rect.SetAnchors({0.2f, 0.3f}, {0.8f, 0.9f});
    CommonUtils::SetImageNativeSize(image, 2.0f);  // no sprite: nothing happens
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(0.8f, 0.9f));

    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 64, 32};
    sprite->pixelsPerUnit = 2.0f;
    auto locked = std::make_shared<engine::Sprite>();
    locked->rect = {0, 0, 10, 20};
    image.SetSprite(sprite);
    image.SetOverrideSprite(locked);
    CommonUtils::SetImageNativeSize(image, 1.5f);  // the override is what is drawn
    // The upper anchor is moved onto the lower one, because the size delta equals the size only
    // when the anchors coincide. The size is the override's 10 x 20 times 1.5.
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(0.2f, 0.3f));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(15, 30));
    // This helper prefers the plain sprite over the override and ignores pixelsPerUnit: 64 x 32
    // stays as it is and is not halved.
    CommonUtils::SetNativeSizeWithoutUnitScale(&image);  // the sprite first, in pixels
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(64, 32));
    CommonUtils::SetNativeSizeWithoutUnitScale(nullptr);

    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({40, 20});
    rect.SetAnchoredPosition({100, 0});
    GameObject& holder = GameObject::Create("holder", gui.canvas);
    holder.GetTransform().SetLocalPosition(glm::vec3(50, 10, 0));
    // The icon covers x 80..120 and y -10..10 on the canvas. Seen from the holder at (50, 10) that
    // becomes x 30..70 and y -20..0.
    engine::UiRect bounds = CommonUtils::GetRelativeBoundRect(holder.GetTransform(), rect);
    EXPECT_NEAR(bounds.min.x, 30.0f, 1e-3f);
    EXPECT_NEAR(bounds.min.y, -20.0f, 1e-3f);
    EXPECT_NEAR(bounds.size.x, 40.0f, 1e-3f);
    EXPECT_NEAR(bounds.size.y, 20.0f, 1e-3f);

    GameObject& panel = gui.Element("panel", nullptr, {0, 0}, {100, 100});
    GameObject& button = gui.Element("button", &panel, {0, 0}, {50, 50});
    button.AddComponent<engine::Button>();
    GameObject& label = gui.Element("label", &panel, {0, 0}, {50, 50}, false);
    auto& text = label.AddComponent<engine::UiText>();
    // The plain image and the text stop taking the pointer, but the image on the object with a
    // Button keeps its flag, so the button can still be pressed.
    CommonUtils::DisableRaycastTargetRecursive(panel.GetTransform());
    EXPECT_FALSE(panel.GetComponent<engine::UiImage>()->RaycastTarget());
    EXPECT_TRUE(button.GetComponent<engine::UiImage>()->RaycastTarget());
    EXPECT_FALSE(text.RaycastTarget());

    // Without a text layout installed the label lays out on no lines: one-line alignment.
    CommonUtils::AdaptText(text, engine::TextAnchor::UpperLeft, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::MiddleCenter);

    // Without an event system there is nothing to ask, and the answer is false.
    EXPECT_FALSE(CommonUtils::IsPointerOverUIObject(nullptr));
    engine::Input::Reset();
    engine::Input::PushPointerMove(engine::WorldToScreen({100, 0}));  // over the icon
    // A pushed move takes effect when the next frame begins, so each push needs its own BeginFrame
    // before the query.
    engine::Input::BeginFrame(0.0);
    EXPECT_TRUE(CommonUtils::IsPointerOverUIObject(gui.events));
    engine::Input::PushPointerMove(engine::WorldToScreen({-500, -900}));
    engine::Input::BeginFrame(0.0);
    EXPECT_FALSE(CommonUtils::IsPointerOverUIObject(gui.events));
    engine::Input::Reset();
}

TEST(SceneUtilsMath, OffsetsDistancesAndTolerances) {
    // Index 8 is the full radius straight down, while 7 and -3 give no offset. Index 2 with radius
    // 2 has x = 2 x sqrt(3) / 2, about 1.732.
    EXPECT_EQ(CommonUtils::GetCiclePosOffset(8, 10), glm::vec3(0, -10, 0));
    EXPECT_EQ(CommonUtils::GetCiclePosOffset(-3, 10), glm::vec3(0, 0, 0));
    EXPECT_EQ(CommonUtils::GetCiclePosOffset(7, 10), glm::vec3(0, 0, 0));
    EXPECT_EQ(CommonUtils::GetCiclePosOffset(6, 2), glm::vec3(0, 2, 0));
    EXPECT_NEAR(CommonUtils::GetCiclePosOffset(2, 2).x, 1.7320508f, 1e-6f);

    // Fractions are cut off first, leaving 3 and 4. From the sum, half and a quarter of the
    // smaller are taken and a sixteenth is added, all in whole numbers: 3 + 4 - 1 - 0 + 0 = 6. The
    // vector form uses x and z and ignores y.
    EXPECT_EQ(CommonUtils::FastDistance(3.9f, -4.2f), 6);
    EXPECT_EQ(CommonUtils::FastDistance(0.0f, -7.9f), 7);
    EXPECT_EQ(CommonUtils::FastDistance(glm::vec3(1, 99, 1), glm::vec3(101, -5, 101)), 100 + 100 - 50 - 25 + 6);

    EXPECT_TRUE(CommonUtils::FloatEqual(0.0f, 1e-6f));
    EXPECT_TRUE(CommonUtils::FloatEqual(1e-6f, 0.0f));
    EXPECT_FALSE(CommonUtils::FloatEqual(0.0f, 2e-6f));
    EXPECT_TRUE(CommonUtils::FloatApproximateEqual(0.0f, 0.01f));
    EXPECT_FALSE(CommonUtils::FloatApproximateEqual(0.0f, 0.02f));
    // This is 1e-8f widened to double, slightly below 1e-8. A difference of exactly this size
    // still counts as equal.
    EXPECT_EQ(CommonUtils::kDoubleEpsilon, 9.99999993922529e-09);
    EXPECT_TRUE(CommonUtils::DoubleEqual(0.0, CommonUtils::kDoubleEpsilon));
    EXPECT_FALSE(CommonUtils::DoubleEqual(0.0, 1e-8 * 1.01));
    // Near 3 a float moves in steps of about 2.4e-7, so 3 + 1e-6f is really about 9.5e-7 away and
    // stays within the tolerance.
    EXPECT_TRUE(CommonUtils::VectorEqual({1, 2, 3}, {1, 2, 3 + 1e-6f}));
    EXPECT_FALSE(CommonUtils::VectorEqual({1, 2, 3}, {1, 2.001f, 3}));
    EXPECT_TRUE(CommonUtils::VectorApproximateEqual({1, 2, 3}, {1.005f, 2, 3}));
    EXPECT_FALSE(CommonUtils::VectorApproximateEqual({1, 2, 3}, {1, 2, 3.02f}));

    // Three points at t = 0.5 weigh 0.25, 0.5 and 0.25, which gives x = 0.5 + 0.5 = 1 and y = 0.5.
    EXPECT_EQ(CommonUtils::CalculateCubicBezierPoint(0.5f, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}), glm::vec3(1, 0.5f, 0));
    EXPECT_FLOAT_EQ(CommonUtils::CircBoth(0, 10, 0.5f, 0.5f), 5.0f);
    // Times before the start and after the end are held at the end values, so an overshooting
    // timer cannot leave the range 0..10.
    EXPECT_FLOAT_EQ(CommonUtils::CircBoth(0, 10, -1.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(CommonUtils::CircBoth(0, 10, 2.0f, 0.5f), 10.0f);
    // The last argument is half the running time: 0.25 / 0.5 = 0.5, and 5 x (1 - sqrt(1 - 0.25))
    // is about 0.67.
    EXPECT_NEAR(CommonUtils::CircBoth(0, 10, 0.25f, 0.5f), 5.0f * (1.0f - std::sqrt(0.75f)), 1e-5f);

    EXPECT_FLOAT_EQ(CommonUtils::DirToQuat(0, 1), 90.0f);
    // DirToQuat returns degrees and adds its third argument: 180 + 10 = 190. Rotate and
    // RotationVecZ below take radians.
    EXPECT_FLOAT_EQ(CommonUtils::DirToQuat(-1, 0, 10), 190.0f);
    glm::vec2 turned = CommonUtils::Rotate({1, 0}, 1.5707964f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    EXPECT_NEAR(CommonUtils::RotationVecZ(3.1415927f).x, -1.0f, 1e-6f);
    // The z values 5 and -5 are ignored: 9 + 16 = 25, and no root is taken.
    EXPECT_FLOAT_EQ(CommonUtils::DistSqVector2({0, 0, 5}, {3, 4, -5}), 25.0f);
    EXPECT_EQ(CommonUtils::ConvertToXZ({1, 2, 3}), glm::vec2(1, 3));
    EXPECT_EQ(CommonUtils::ConvertToV2({1, 2, 3}), glm::vec2(1, 2));
    EXPECT_EQ(CommonUtils::ConvertToV3({1, 2, 3, 4}), glm::vec3(1, 2, 3));
}

}  // namespace
