/*
 * Checks the match-3 views one by one on small object trees built by hand. A test makes the
 * objects, hands the view its renderers, binds a model element with InitElement and reads back
 * sorting orders, active flags, sprites, text and animator states. Time passes when Run steps the
 * fixture's world in frames of 0.01 s, so a delay is proved by looking shortly before and shortly
 * after it should end. The mouse hole tests share a derived fixture that starts with a bound view;
 * the other tests wire their views in the test body. Sounds are observed through the audio event,
 * which the base fixture records by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonData.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/view/LilyInMatch3.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseAnimalsView.h"
#include "game/match3/view/QEraseMouseHoleView.h"
#include "game/match3/view/QEraseObstacleViews.h"
#include "game/match3/view/QEraseSpecialViews.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using namespace QMatch3;

// The order plays the part of the one a template carries. Views that add a base to it keep the
// differences: glow at 0 and icon at 1 end up at 155 and 156 for a bomb. The object hangs under
// the parent, so callers only borrow the returned pointer.
engine::SpriteRenderer* Picture(const char* name, engine::GameObject& parent, int order = 0) {
    auto& renderer = engine::GameObject::Create(name, &parent).AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingOrder(order);
    return &renderer;
}

// Base of all tests here. Content is loaded in the constructor, before a derived constructor or a
// test body creates elements.
class Match3BoardViewsFamilies : public ::testing::Test {
protected:
    Match3BoardViewsFamilies() {
        headlesstest::LoadBuiltContent();
        // The callback captures this and the event manager is shared between tests, so the
        // destructor has to take the listener off before heard goes away.
        sounds = QEventManager::Instance()->Listen<GameEvents::PlayAudio>(
            [this](GameEvents::PlayAudio* event) { heard.push_back(event->audioName); });
    }
    ~Match3BoardViewsFamilies() override { QEventManager::Instance()->RemoveListener(sounds); }

    // Returns the top object, where the view component goes, while root is the innermost node,
    // where the pictures go. Each call moves root, so a test with two views has to finish the
    // pictures of the first before it makes the second.
    engine::GameObject& MakeViewObject(const char* name) {
        auto& object = engine::GameObject::Create(name);
        auto& anchor = engine::GameObject::Create("anchor", &object);
        auto& content = engine::GameObject::Create("content", &anchor);
        root = &engine::GameObject::Create("root", &content);
        return object;
    }
    // Rounds to whole frames instead of truncating, so a quotient that lands just under an integer
    // does not lose a frame: Run(0.13) is 13 frames. Less than half a frame runs nothing.
    void Run(double seconds) {
        for (long long i = std::llround(seconds / 0.01); i > 0; --i) world->RunFrame(0.01);
    }

    // Declared first: it exists before any constructor body creates objects, and it is destroyed
    // after the other members.
    viewtest::ScopedWorld world;
    // Borrowed from the latest MakeViewObject call; null until the first one.
    engine::GameObject* root = nullptr;
    // Names in the order they were played. Tests clear it before the step they measure, then
    // compare the whole vector, so a sound played twice fails too.
    std::vector<std::string> heard;
    QEventManager::ListenerPtr sounds;
};

// --- mouse hole ---

class Match3BoardViewsMouseHole : public Match3BoardViewsFamilies {
protected:
    // The fields are filled before InitElement because binding already uses them: it starts
    // "MoleHide" on the animator and sets the sorting orders. The back hangs under root and not
    // under the mouse, so it stays when the mouse object is switched off.
    Match3BoardViewsMouseHole() {
        auto& object = MakeViewObject("hole");
        Picture("back", *root, 0);
        auto& mouse = engine::GameObject::Create("mouse", root);
        animator = &mouse.AddComponent<engine::Animator>();
        for (const char* state : {"MoleHide", "MoleShow2", "MoleHit"}) {
            auto clip = std::make_shared<engine::AnimationClip>(state);
            // The time checks below lean on this length: after 0.13 s about 0.2 s of a state is
            // left, and Run(0.4) outlasts one state.
            clip->SetLength(0.333f);
            animator->AddState(state, clip);
        }
        view = &object.AddComponent<QEraseMouseHoleView>();
        view->mouseAnimation = animator;
        view->head = Picture("head", mouse, 2);
        view->leftArm = Picture("armLeft", mouse, 3);
        view->rightArm = Picture("armRight", mouse, 3);
        element = std::make_shared<QEraseMouseHoleElement>(QElementName::MOUSE_HOLE, "0", QCellShape{});
        view->InitElement(element);
    }
    // Brings the mouse out from a freshly bound view. The first run lets "MoleHide" end, since
    // SyncState queues behind a playing state; the second lets "MoleShow2" play through. Clearing
    // heard drops the sound of coming out, so callers hear only what they trigger. The assertion
    // needs a void function and on failure leaves just this helper, not the calling test.
    void MouseOut() {
        Run(0.4);
        element->SetHoleState(QEraseMouseHoleElement::HoleState::MOUSE);
        view->SyncState(false);
        Run(0.4);
        ASSERT_EQ(animator->CurrentState(), "MoleShow2");
        heard.clear();
    }
    // Looks at the mouse object itself. isShowing on the view answers something else, the state it
    // has decided on, and the two differ while a change is queued or a hit plays.
    bool MouseShown() const { return animator->Owner().ActiveSelf(); }

    engine::Animator* animator = nullptr;
    QEraseMouseHoleView* view = nullptr;
    std::shared_ptr<QEraseMouseHoleElement> element;
};

// Head and arms start at 2 and 3 and all land on 500, so their order is set outright, whereas the
// back gets a base of 100 added to its 0. Adding to the current order on the second binding would
// put the back at 200.
TEST_F(Match3BoardViewsMouseHole, BindingHidesTheMouseAndLiftsHeadAndArmsOverEveryElement) {
    EXPECT_EQ(animator->CurrentState(), "MoleHide");
    EXPECT_EQ(view->head->SortingOrder(), 500);
    EXPECT_EQ(view->leftArm->SortingOrder(), 500);
    EXPECT_EQ(root->Find("back")->GetComponent<engine::SpriteRenderer>()->SortingOrder(),
              100);  // + the ICE order
    Run(0.4);
    EXPECT_FALSE(MouseShown());
    view->InitElement(
        element);  // a pooled view bound again: orders come from the template, not the last binding
    EXPECT_EQ(root->Find("back")->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 100);
}

// Counted from the binding, the checks fall at 0.28 s, when "MoleHide" (0.333 s) still plays, and
// at 0.36 s, when the queued state has taken over and its sound is heard.
TEST_F(Match3BoardViewsMouseHole, SyncQueuesBehindTheStateThatPlays) {
    Run(0.13);  // "MoleHide" has about 0.2 s to go
    element->SetHoleState(QEraseMouseHoleElement::HoleState::MOUSE);
    view->SyncState(false);
    EXPECT_TRUE(view->isShowing());  // decided at once
    Run(0.15);
    EXPECT_EQ(animator->CurrentState(), "MoleHide");
    EXPECT_TRUE(heard.empty());
    Run(0.08);
    EXPECT_EQ(animator->CurrentState(), "MoleShow2");
    EXPECT_EQ(heard, std::vector<std::string>{"m3_mouse_lululu"});
    Run(0.4);
    EXPECT_TRUE(MouseShown());  // out stays out

    heard.clear();
    view->SyncState(false);  // nothing changed: nothing happens
    Run(0.05);
    EXPECT_TRUE(heard.empty());
    // "MoleShow2" has ended by now, so the forced replay has nothing to queue behind and 0.05 s is
    // enough to hear it.
    view->SyncState(true);  // forced: the state plays again
    Run(0.05);
    EXPECT_EQ(heard, std::vector<std::string>{"m3_mouse_lululu"});
}

// Collect works on what the view shows. With the mouse hidden it leaves the animator alone; with
// the mouse out it switches to "MoleHit" at once, without queueing.
TEST_F(Match3BoardViewsMouseHole, CollectHitsOnlyAShownMouseAndHidesItAfterTheHit) {
    Run(0.4);
    view->Collect();  // hidden: nothing
    EXPECT_EQ(animator->CurrentState(), "MoleHide");

    MouseOut();
    view->Collect();
    EXPECT_EQ(animator->CurrentState(), "MoleHit");
    // The view counts as hidden from the moment of the hit, although the mouse object stays
    // visible until the hit is over.
    EXPECT_FALSE(view->isShowing());
    // The hit sound is delayed: silent at 0.15 s, heard by 0.25 s.
    Run(0.15);
    EXPECT_TRUE(heard.empty());
    Run(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"m3_mouse_erase"});
    // This reaches 0.75 s after the hit and the next run 0.85 s, one on each side of the 0.8 s.
    // The clip is only 0.333 s long, so the hiding follows its own time and not the end of the
    // clip.
    Run(0.5);
    EXPECT_TRUE(MouseShown());  // the hit lasts 0.8 s
    Run(0.1);
    EXPECT_FALSE(MouseShown());
}

// The checks fall at 0.05, 0.35 and 0.45 s after Refresh. At 0.35 s the hide clip has already run
// out, so a mouse still in "MoleHide" shows that the pause, and not the clip, decides when it
// comes back.
TEST_F(Match3BoardViewsMouseHole, RefreshHidesPausesAndShowsAnOutMouseAgain) {
    MouseOut();
    view->Refresh();
    Run(0.05);
    EXPECT_EQ(animator->CurrentState(), "MoleHide");
    Run(0.3);  // the 0.4 s pause runs from the hide
    EXPECT_EQ(animator->CurrentState(), "MoleHide");
    Run(0.1);
    EXPECT_EQ(animator->CurrentState(), "MoleShow2");
    EXPECT_TRUE(view->isShowing());
}

// --- animated characters ---

std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& animations) {
    // Builds the smallest skeleton the tests need, one bone and one slot. The argument is pasted
    // between the braces of "animations", so it has to be the inside of a JSON object: entries
    // parted by commas, without outer braces.
    std::string error;
    auto data = engine::SkeletonData::Parse(
        R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root"}], "animations": {)" +
            animations + "}}",
        error);
    // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value.
    // The parser's message is printed with the failure.
    EXPECT_TRUE(data) << error;
    return data;
}

// The skeleton is given just "normal" and "collect", which sends PlayCollect down the path without
// a drop animation.
TEST_F(Match3BoardViewsFamilies, AnimalSitsInItsBoxAndWithoutADropAnimationFliesOnTheNextFrame) {
    auto& object = MakeViewObject("animal");
    auto& skeleton = engine::GameObject::Create("animal", root).AddComponent<engine::SkeletonAnimation>();
    skeleton.SetData(Skeleton(R"("normal": {"duration": 1}, "collect": {"duration": 0.5})"));
    auto& view = object.AddComponent<QEraseAnimalsView>();
    view.skeleton = &skeleton;
    view.box = Picture("box", *root);
    view.InitElement(QEraseElementFactory::Create(QElementName::COLLECTION1, ""));
    EXPECT_EQ(skeleton.SortingOrder(), 160);  // OBJECT, layer 7
    // One above the animal, so the front of the box covers it.
    EXPECT_EQ(view.box->SortingOrder(), 161);
    EXPECT_EQ(skeleton.AnimationName(), "normal");

    view.PlayCollect();
    // Collecting takes the animal out of its box: the box is switched off and the skeleton changes
    // sorting layer as well as order, both at once and before a frame has run.
    EXPECT_FALSE(view.box->Owner().ActiveSelf());
    EXPECT_EQ(skeleton.SortingLayerName(), "Effect");
    EXPECT_EQ(skeleton.SortingOrder(), 100);
    // Two single frames, because the collect animation starts on a later frame and not inside
    // PlayCollect.
    Run(0.01);
    Run(0.01);
    EXPECT_EQ(skeleton.AnimationName(), "collect");
    EXPECT_TRUE(skeleton.Loops());
}

// Lily has one skeleton per pose. Changing the pose switches their objects on and off, while
// facing is the sign of the x scale on the object above them.
TEST_F(Match3BoardViewsFamilies, LilyFacesTheWaySheGoesAndFadesTheClimbWithHerPose) {
    auto& object = engine::GameObject::Create("Lily");
    auto& lily = object.AddComponent<LilyInMatch3>();
    // The poses are children of Lily's object, so her position and mirroring carry over to each of
    // them.
    auto pose = [&](const char* name) {
        auto& skeleton = engine::GameObject::Create(name, &object).AddComponent<engine::SkeletonAnimation>();
        skeleton.SetData(Skeleton(R"("animation": {"duration": 1})"));
        return &skeleton;
    };
    lily.stand = pose("stand");
    lily.walk = pose("walk");
    lily.climb = pose("climb");
    lily.success = pose("success");

    // RIGHT gives -1 and LEFT, further down, gives 1, so a standing Lily faces left when she is
    // not mirrored.
    lily.Init({100.0f, 0.0f}, QDirection::RIGHT);
    EXPECT_EQ(object.GetTransform().LocalScale().x, -1.0f);
    EXPECT_TRUE(lily.stand->Owner().ActiveSelf());
    EXPECT_FALSE(lily.walk->Owner().ActiveSelf());
    lily.Stand(QDirection::LEFT);
    EXPECT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    // The way she faces comes from the target: from x 100 to x 0. The sign is not the one
    // Stand(LEFT) sets, so a scale checked for one pose cannot be carried over to another.
    lily.Walk({0.0f, 0.0f}, 0.5f);  // to her left
    EXPECT_EQ(object.GetTransform().LocalScale().x, -1.0f);
    EXPECT_EQ(lily.walk->Speed(), 2.0f);
    EXPECT_FALSE(lily.stand->Owner().ActiveSelf());
    Run(0.5);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 0.0f, 0.01f);

    lily.Climb({0.0f, 200.0f}, 1.0f);
    lily.DoFade(0.5f);
    // Half of the fade. Only the bounds are checked, which leaves the curve of the fade free.
    Run(0.25);
    EXPECT_GT(lily.climb->Alpha(), 0.0f);
    EXPECT_LT(lily.climb->Alpha(), 1.0f);
    EXPECT_EQ(lily.stand->Alpha(), 1.0f);  // only the climbing skeleton fades while she climbs

    lily.Stand(QDirection::LEFT);
    // The first fade had run 0.25 of its 0.5 s when she changed pose. Equal alphas after the
    // second show that, outside a climb, the fade also reaches the climbing skeleton and that the
    // old one no longer pulls it elsewhere.
    lily.DoFade(0.5f);
    Run(0.3);
    EXPECT_LT(lily.stand->Alpha(), 0.5f);
    EXPECT_NEAR(lily.climb->Alpha(), lily.stand->Alpha(), 1e-4f);
}

// --- element families ---

TEST_F(Match3BoardViewsFamilies, EnergyBombWritesItsChargeAndLiftsItOverALockChain) {
    // All three renderers start at order 0, yet end at 150, 151 and 152: the view itself stacks
    // the digits over their background and the background over the icon.
    auto& object = MakeViewObject("bomb");
    auto& view = object.AddComponent<QEraseEnergyBombView>();
    view.icon = Picture("icon", *root);
    view.numBg = Picture("numBg", *root);
    auto& num = engine::GameObject::Create("num", root).AddComponent<engine::TextRenderer>();
    view.num = &num;
    // One text renderer fills both fields, so the order given to numCanvas can be read from num.
    view.numCanvas = &num;
    auto bomb = std::make_shared<QEraseEnergyBombElement>(QElementName::ENERGYBOMB_A, "", QCellShape{});
    bomb->SetEnergy(6);
    view.InitElement(bomb);
    EXPECT_EQ(num.Text(), "6");
    EXPECT_EQ(view.icon->SortingOrder(), 150);
    EXPECT_EQ(view.numBg->SortingOrder(), 151);
    EXPECT_EQ(num.SortingOrder(), 152);
    // Raises background and digits by 300 each, 151 to 451 and 152 to 452, so the digits stay on
    // top.
    view.FixLayerForLockChain();
    EXPECT_EQ(view.numBg->SortingOrder(), 451);
    EXPECT_EQ(num.SortingOrder(), 452);
    bomb->SetEnergy(5);
    // The label is refreshed by this call after the model has changed, without binding the element
    // again.
    view.EnergyChanged();
    EXPECT_EQ(num.Text(), "5");
}

// The view is given no fields here: it picks up the renderers and the clip animation from the tree
// below it, so they are created before the first binding.
TEST_F(Match3BoardViewsFamilies, SpecialPieceKeepsItsStackAcrossBindingsAndRisesOverFoam) {
    auto& object = MakeViewObject("special");
    engine::SpriteRenderer* glow = Picture("glow", *root, 0);
    engine::SpriteRenderer* icon = Picture("icon", *root, 1);
    auto& clips = engine::GameObject::Create("sparks", root).AddComponent<engine::ClipAnimation>();
    auto& view = object.AddComponent<QEraseSpecialElementView>();
    // Adding the base to the current order would show on the second pass: glow would stand at 310
    // instead of 155.
    for (int binding = 0; binding < 2; ++binding) {
        view.InitElement(QEraseElementFactory::Create(QElementName::BOMB, ""));
        EXPECT_EQ(glow->SortingOrder(), 155);  // template order + 150 + 5, however often it is bound
        EXPECT_EQ(icon->SortingOrder(), 156);
    }
    // Replaces the base instead of adding to it; the template difference of 1 between glow and
    // icon is kept.
    view.SetLayerOrder(401);
    EXPECT_EQ(glow->SortingOrder(), 401);
    EXPECT_EQ(icon->SortingOrder(), 402);
    view.SetFreeze(true);
    EXPECT_FALSE(clips.Enabled());
    view.SetFreeze(false);
    EXPECT_TRUE(clips.Enabled());
}

// The button stands in the middle of a 3 by 3 map with a button on each of its four sides, all in
// chain 1. The neighbours are alike, so only the stored predecessor can decide which connector
// shows.
TEST_F(Match3BoardViewsFamilies, ButtonShowsOnlyTheConnectorTowardItsPredecessor) {
    struct Case {
        QCoordinate predecessor;
        // Index into sides below, which has to keep this same order.
        int shown;  // left, top, right, bottom
    };
    // From the cell (1, 1), a predecessor at (2, 1) lies to the right, index 2, and one at (1, 2)
    // lies above, index 1: y grows upwards.
    for (const Case& c : {Case{{2, 1}, 2}, Case{{0, 1}, 0}, Case{{1, 2}, 1}, Case{{1, 0}, 3}}) {
        auto& object = MakeViewObject("button");
        auto& view = object.AddComponent<QEraseButtonView>();
        view.button = Picture("button", *root);
        engine::SpriteRenderer* sides[] = {Picture("left", *root), Picture("top", *root),
                                           Picture("right", *root), Picture("bottom", *root)};
        view.left = sides[0];
        view.top = sides[1];
        view.right = sides[2];
        view.bottom = sides[3];
        QEraseMapBase map;
        map.InitMap(3, 3);
        auto self = QEraseElementFactory::Create(QElementName::BUTTON, "3");
        map.SetElement({1, 1}, self, true);
        for (QCoordinate other :
             {QCoordinate{0, 1}, QCoordinate{2, 1}, QCoordinate{1, 0}, QCoordinate{1, 2}}) {
            auto neighbour = QEraseElementFactory::Create(QElementName::BUTTON, "3");
            map.SetElement(other, neighbour, true);
            // Same chain number as the middle button, but no predecessor of their own.
            static_cast<QEraseButtonElement&>(*neighbour).Init(1, QCoordinate::invalid);
        }
        static_cast<QEraseButtonElement&>(*self).Init(1, c.predecessor);
        view.InitElement(self);
        view.ShowButtonConnect(map);
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(sides[side]->Owner().ActiveSelf(), side == c.shown)
                << "predecessor " << c.predecessor.x << "," << c.predecessor.y << " side " << side;
        // One below the button, so the button covers the inner end of the connector.
        EXPECT_EQ(sides[0]->SortingOrder(), view.button->SortingOrder() - 1);

        static_cast<QEraseButtonElement&>(*self).Init(2, c.predecessor);  // another chain: no connector
        // The view reads chain and predecessor again on each call, so connectors shown before are
        // switched off without a new binding. The predecessor's cell is still the same; only the
        // chain number differs.
        view.ShowButtonConnect(map);
        for (engine::SpriteRenderer* side : sides) EXPECT_FALSE(side->Owner().ActiveSelf());
    }
}

TEST_F(Match3BoardViewsFamilies, RainbowCakeShowsItsColoursAndClosesTheTowelsUpFromTheLeft) {
    auto& object = MakeViewObject("cake");
    auto& towels = engine::GameObject::Create("towels", root);
    object.SetActive(false);  // wakes once its fields are set, as a template's view does
    auto& view = object.AddComponent<QEraseRainbowCakeView>();
    view.towelParent = &towels;
    for (int i = 0; i < 6; ++i) {
        engine::SpriteRenderer* towel = Picture("towel", towels);
        // Places the towels at x -50, -30, -10, 10, 30 and 50. The view takes its start, -50, and
        // its step, 20, from these positions, which is why they have to be set before it wakes.
        towel->GetTransform().SetLocalPosition(glm::vec3(-50.0f + 20.0f * i, 0.0f, 0.0f));
        view.colorSprites.emplace_back(towel);
    }
    object.SetActive(true);
    // The parameter is a sum of colour flags: 2 + 16 = 18 lights two of the six towels, those at
    // index 0 and 3.
    view.InitElement(QEraseElementFactory::Create(QElementName::RAINBOW_CAKE, std::to_string(2 + 16)));
    EXPECT_EQ(view.beginX(), -50.0f);
    EXPECT_EQ(view.step(), 20.0f);
    const bool shown[] = {true, false, false, true, false, false};  // blue, green
    // Colours are switched through the renderer, not through the object's active flag.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(view.colorSprites[i]->Enabled(), shown[i]) << i;
    EXPECT_EQ(view.colorSprites[0]->GetTransform().LocalPosition().x, -50.0f);
    // Lit towels close the gaps: the one at index 3 is the second lit one and moves from 10 to -50
    // + 20 = -30.
    EXPECT_EQ(view.colorSprites[3]->GetTransform().LocalPosition().x, -30.0f);
}

// Eggs fill from the end of the list: with 3 apples, 5, 6 and 7 of the eight are active.
TEST_F(Match3BoardViewsFamilies, NestShowsOneEggPerAppleFromTheBack) {
    auto& object = MakeViewObject("nest");
    auto& view = object.AddComponent<QEraseNestView>();
    for (int i = 0; i < 8; ++i) view.eggs.emplace_back(Picture("egg", *root, 2));
    view.InitElement(QEraseElementFactory::Create(QElementName::APPLE_BOX, "3"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(view.eggs[i]->Owner().ActiveSelf(), i > 4) << i;
    // GetEgg also counts from the back: 8 - 1 - 3 = 4. With 3 apples left that is the hidden egg
    // next to the shown ones.
    EXPECT_EQ(view.GetEgg(3), view.eggs[4].Get());
    // Template order 2 plus 150, given to hidden eggs as well, so an egg that appears later
    // already sorts correctly.
    EXPECT_EQ(view.eggs[0]->SortingOrder(), 152);
    view.InitElement(QEraseElementFactory::Create(QElementName::APPLE_BOX, "8"));
    EXPECT_EQ(view.eggs[0]->SortingOrder(), 152);  // orders are added once, not per binding
    EXPECT_TRUE(view.eggs[0]->Owner().ActiveSelf());
}

// One table for views that order a single renderer. The picture starts at 0, so the expected order
// is exactly what the view gives it, written as the layer's base plus the view's own offset.
TEST_F(Match3BoardViewsFamilies, OneRendererFamiliesSortByTheirElementsLayer) {
    struct Case {
        const char* what;
        QElementName name;
        std::string param;
        int order;
        bool enabled;
    };
    const Case cases[] = {
        {"foam front", QElementName::FOAM, "", 400 + 50, true},
        {"fruit over the pudding", QElementName::FRUIT, "", 250 + 1, true},
        {"pond under its element", QElementName::BREAD_MACHINE, "", 150 - 10, true},
        {"colour wood by its row", QElementName::COLOR_WOOD2, "5", 350 + 3, true},
        {"gadfly under its layer", QElementName::GADFLY_4, "", 150 - 10, true},
    };
    for (const Case& c : cases) {
        auto& object = MakeViewObject(c.what);
        engine::SpriteRenderer* picture = Picture("picture", *root);
        auto element = QEraseElementFactory::Create(c.name, c.param);
        // Has to come before the binding: the colour wood adds its row to 350, and row 3 gives
        // 353.
        element->SetCoordinate({2, 3});
        QMatch3::QEraseElementView* view = nullptr;
        // Each view keeps its renderer in a field of its own, so the wiring differs by type.
        // GADFLY_4 takes the default branch, and a new row of another family needs its own case or
        // it would get a gadfly view.
        switch (c.name) {
            case QElementName::FOAM:
                view = &object.AddComponent<QEraseFoamView>();
                static_cast<QEraseFoamView*>(view)->front = picture;
                break;
            case QElementName::FRUIT:
                view = &object.AddComponent<QEraseFruitView>();
                static_cast<QEraseFruitView*>(view)->main = picture;
                break;
            case QElementName::BREAD_MACHINE:
                view = &object.AddComponent<QErasePondView>();
                static_cast<QErasePondView*>(view)->sprite = picture;
                break;
            case QElementName::COLOR_WOOD2:
                view = &object.AddComponent<QEraseColorWoodView>();
                static_cast<QEraseColorWoodView*>(view)->wood = picture;
                break;
            default:
                view = &object.AddComponent<QEraseGadflyView>();
                static_cast<QEraseGadflyView*>(view)->sprite = picture;
                break;
        }
        view->InitElement(element);
        EXPECT_EQ(picture->SortingOrder(), c.order) << c.what;
        EXPECT_EQ(picture->Enabled(), c.enabled) << c.what;
    }
    // The sprite name follows from the element's type and parameter alone; no view is needed.
    EXPECT_EQ(QEraseColorWoodView::SpriteName(*QEraseElementFactory::Create(QElementName::COLOR_WOOD2, "5")),
              "WOOD2_red");
}

// One view is bound to a small and then to a large gadfly, so the second binding also has to undo
// what the first one hid and scaled.
TEST_F(Match3BoardViewsFamilies, GadflyLaysOutBySizeAndEndsAHitAfterHalfASecond) {
    auto& object = MakeViewObject("gadfly");
    auto& view = object.AddComponent<QEraseGadflyView>();
    auto& body = engine::GameObject::Create("main", root);
    view.main = &body;
    view.sprite = Picture("sprite", body);
    auto& bar = engine::GameObject::Create("bar", root);
    view.bar = &bar;
    view.full = Picture("full", bar);
    view.empty = Picture("empty", bar);
    // Two separate sprites, because the checks below compare pointers to tell a full slot from an
    // empty one.
    auto fullSprite = std::make_shared<engine::Sprite>();
    auto emptySprite = std::make_shared<engine::Sprite>();
    view.full->SetSprite(fullSprite);
    view.empty->SetSprite(emptySprite);
    for (int i = 0; i < 4; ++i) view.hpBar.emplace_back(Picture("hp", bar));
    auto& hurt = engine::GameObject::Create("hurt", root).AddComponent<engine::Animator>();
    // The animator has no states here; the flag is all the view needs to mark a hit.
    hurt.AddParameter("behit");
    view.gadflyAnimator = &hurt;

    view.InitElement(QEraseElementFactory::Create(QElementName::GADFLY_1, ""));
    // The smallest size carries no health bar, while the largest one below switches it on again
    // with all four slots full.
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_EQ(view.sprite->GetTransform().LocalScale().x, 0.75f);
    EXPECT_EQ(body.GetTransform().LocalPosition().y, -5.0f);

    view.InitElement(QEraseElementFactory::Create(QElementName::GADFLY_4, ""));
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_EQ(view.sprite->GetTransform().LocalScale().x, 1.4f);
    EXPECT_EQ(body.GetTransform().LocalPosition(), glm::vec3(64.0f, 59.0f, 0.0f));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view.hpBar[i]->GetSprite(), fullSprite);

    // With 2 passed, slot 1 stays full and slot 2 turns empty. The bar changes at once; only the
    // flag is timed.
    view.PlayBeHit(2);
    EXPECT_TRUE(hurt.GetBool("behit"));
    EXPECT_EQ(view.hpBar[1]->GetSprite(), fullSprite);
    EXPECT_EQ(view.hpBar[2]->GetSprite(), emptySprite);
    Run(0.3);
    // The first hit alone would end at 0.5 s. The flag is still set at 0.6 s and gone at 0.85 s,
    // which fits an end at 0.3 + 0.5 = 0.8 s.
    view.PlayBeHit(1);  // a second hit restarts the half second
    Run(0.3);
    EXPECT_TRUE(hurt.GetBool("behit"));
    Run(0.25);
    EXPECT_FALSE(hurt.GetBool("behit"));
}

// The safe's parameter counts from 1 and picks a single layer: "3" shows index 2 and hides the
// others.
TEST_F(Match3BoardViewsFamilies, SafeBoxAndBubbleMachineShowTheirStage) {
    auto& box = MakeViewObject("safe");
    auto& safe = box.AddComponent<QEraseSafeBoxView>();
    for (int i = 0; i < 5; ++i) safe.sprites.emplace_back(&Picture("layer", *root)->Owner());
    safe.InitElement(QEraseElementFactory::Create(QElementName::SAFE_BOX, "3"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(safe.sprites[i]->ActiveSelf(), i == 2) << i;

    // root now points into the machine's tree, so the pictures created next belong to it.
    auto& machine = MakeViewObject("machine");
    auto& bubbles = machine.AddComponent<QEraseBubbleMachineView>();
    bubbles.level1 = &Picture("level1", *root)->Owner();
    bubbles.level2 = &Picture("level2", *root)->Owner();
    bubbles.InitElement(QEraseElementFactory::Create(QElementName::BUBBLE_MACHINE, ""));
    EXPECT_TRUE(bubbles.level1->ActiveSelf());
    EXPECT_FALSE(bubbles.level2->ActiveSelf());
    bubbles.ShowLevel(2);
    EXPECT_FALSE(bubbles.level1->ActiveSelf());
    EXPECT_TRUE(bubbles.level2->ActiveSelf());
    // Tried while level 2 is shown, so that "unchanged" can be told from "all hidden", which is
    // what level 3 gives next.
    bubbles.ShowLevel(7);  // unknown: unchanged
    EXPECT_TRUE(bubbles.level2->ActiveSelf());
    bubbles.ShowLevel(3);
    EXPECT_FALSE(bubbles.level1->ActiveSelf());
    EXPECT_FALSE(bubbles.level2->ActiveSelf());
}

// --- accessories ---

TEST_F(Match3BoardViewsFamilies, CellFlashCutsARunningHintAndStartsFromNothing) {
    // The renderer is added before the flash component, which sets its order to 60 without any
    // binding.
    auto& object = engine::GameObject::Create("flash");
    object.AddComponent<engine::SpriteRenderer>();
    auto& flash = object.AddComponent<QEraseCellFlash>();
    EXPECT_EQ(flash.Alpha(), 1.0f);
    EXPECT_EQ(object.GetComponent<engine::SpriteRenderer>()->SortingOrder(), 60);
    // The hint runs long enough to be well visible when Flash cuts in, so the drop to 0 is a real
    // restart.
    flash.Hint(1.7f);
    Run(0.5);
    EXPECT_GT(flash.Alpha(), 0.4f);
    flash.Flash();
    EXPECT_EQ(flash.Alpha(), 0.0f);
    Run(0.6);
    EXPECT_NEAR(flash.Alpha(), 1.0f, 1e-4f);  // the hint would be fading out by now
    // Now 1.6 s after Flash and 2.1 s after the hint began, beyond its 1.7 s: a hint left running
    // would have shown in the alpha.
    Run(1.0);
    EXPECT_NEAR(flash.Alpha(), 1.0f, 1e-4f);
}

// The number of special pieces picks the layout: items1 for one, items2 for two. NORMAL_A does not
// count, so the first call has one special although two names are passed.
TEST_F(Match3BoardViewsFamilies, GeneratorMarkShowsOnlySpecialsAndTurnsTheRoundOnes) {
    auto& object = engine::GameObject::Create("mark");
    auto& items = engine::GameObject::Create("items", &object);
    auto& view = object.AddComponent<QEraseSpecialCreatorView>();
    view.itemRoot = &items;
    view.items1 = {Picture("one", items)};
    view.items2 = {Picture("two_a", items), Picture("two_b", items)};
    view.Init({QElementName::NORMAL_A, QElementName::BOMB});
    EXPECT_TRUE(view.items1[0]->Owner().ActiveSelf());
    EXPECT_FALSE(view.items2[0]->Owner().ActiveSelf());
    // A bomb is turned by 35, while the line pieces below stay at 0, since their direction carries
    // meaning.
    EXPECT_EQ(view.items1[0]->GetTransform().LocalRotation(), 35.0f);
    view.items1[0]->GetTransform().SetLocalRotation(0.0f);
    view.Init({QElementName::LINE_H, QElementName::LINE_V});
    EXPECT_FALSE(view.items1[0]->Owner().ActiveSelf());
    EXPECT_TRUE(view.items2[1]->Owner().ActiveSelf());
    EXPECT_EQ(view.items2[0]->GetTransform().LocalRotation(), 0.0f);
    // No specials: no layout to return, and the one shown before is hidden.
    EXPECT_EQ(view.SetupDisplay(0), nullptr);
    EXPECT_FALSE(view.items2[1]->Owner().ActiveSelf());
}

// With a time of 2 s the checks fall at 0.6, 1.4 and 2.0 s: already at the lowest point, still
// held there, and back at the start. The plane stands at the origin, so the shadow's world
// position equals its offset.
TEST_F(Match3BoardViewsFamilies, PlaneShadowDropsHoldsAtItsLowestAndComesBack) {
    auto& object = engine::GameObject::Create("plane");
    auto& plane = object.AddComponent<QErasePlaneElement>();
    plane.main = &engine::GameObject::Create("main", &object);
    plane.shadow = &engine::GameObject::Create("shadow", &object);
    plane.SetShadow(2.0f);
    Run(0.6);
    EXPECT_NEAR(plane.shadow->GetTransform().Position().y, -256.0f, 1e-3f);
    EXPECT_NEAR(plane.shadow->GetTransform().LocalScale().x, 0.8f, 1e-4f);
    Run(0.8);  // held until 1.5 s
    EXPECT_NEAR(plane.shadow->GetTransform().Position().y, -256.0f, 1e-3f);
    Run(0.6);
    EXPECT_NEAR(plane.shadow->GetTransform().Position().y, 0.0f, 1e-3f);
}

// The limit lies above 10, not at it: 10 still shows one digit, and 11 is the first number with
// two.
TEST_F(Match3BoardViewsFamilies, NumberLabelHidesTheTensUpToTen) {
    auto& object = engine::GameObject::Create("num");
    auto& view = object.AddComponent<QEraseNumView>();
    view.tenDigit = Picture("ten", object);
    view.unitDigit = Picture("unit", object);
    // Starts off centre, so that the move to x 0 for a lone digit can be seen.
    view.unitDigit->GetTransform().SetLocalPosition(glm::vec3(12.0f, 0.0f, 0.0f));
    view.SetNum(10);
    EXPECT_FALSE(view.tenDigit->Owner().ActiveSelf());
    EXPECT_EQ(view.unitDigit->GetTransform().LocalPosition().x, 0.0f);
    view.SetNum(11);
    EXPECT_TRUE(view.tenDigit->Owner().ActiveSelf());
}

}  // namespace
