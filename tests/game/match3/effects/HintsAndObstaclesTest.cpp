#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/gui/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/QEraseInputBoard.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QBoardPredefinedAnim;
using QMatch3::QEraseElementPool;
using QMatch3::QEraseElementView;
using QMatch3::QEraseMapBoard;

// Seconds per frame. Waits are written in ticks, so 25 ticks are 0.5 s and 5 ticks a tenth of a
// second.
constexpr float kTick = 0.02f;

// A plain rule level whose views stand in with the parts the effects move: a root under
// anchor/content with a sprite at order 10. The hint glow is a sprite of its own, the cell flash
// carries its flash view, every other effect is a bare object counted by name as it is made.
class Match3EffectsMarks : public ::testing::Test {
protected:
    void SetUp() override {
        headlesstest::LoadBuiltContent();
        pool = QEraseElementPool::Instance();
        pool->SetLoader([this](const std::string& name) -> engine::GameObject* {
            auto& object = engine::GameObject::Create(name);
            // Counts objects made, not objects handed out: one that comes back from the pool for
            // reuse does not raise it.
            ++loads[name];
            if (name == "outLine") {
                object.AddComponent<engine::SpriteRenderer>();
            } else if (name == "fx_cell_flash") {
                object.AddComponent<engine::SpriteRenderer>();
                object.AddComponent<QMatch3::QEraseCellFlash>();
            } else if (!IsEffect(name)) {
                auto& anchor = engine::GameObject::Create("anchor", &object);
                auto& content = engine::GameObject::Create("content", &anchor);
                auto& root = engine::GameObject::Create("root", &content);
                root.AddComponent<engine::SpriteRenderer>().SetSortingOrder(10);
                object.AddComponent<QEraseElementView>();
            }
            return &object;
        });
        auto record = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
        map = std::make_shared<QEraseMap>(record.pages.back(), nullptr, true);
        auto& root = engine::GameObject::Create("Game_Map_Board");
        // The root stays inactive until the grid has its mask and map root, so the tree is first
        // active with those links in place. The board component is added after that.
        root.SetActive(false);
        root.AddComponent<QMatch3::QEraseDropDriver>();
        auto& content = engine::GameObject::Create("content", &root);
        auto& input = engine::GameObject::Create("input", &content);
        input.AddComponent<engine::BoxCollider>();
        input.AddComponent<QMatch3::QEraseInputBoard>();
        auto& gridObject = engine::GameObject::Create("grid", &content);
        auto& clip = gridObject.AddComponent<engine::WorldClip>();
        auto& mapRoot = engine::GameObject::Create("mapRoot", &gridObject);
        engine::GameObject::Create("ground", &mapRoot).AddComponent<QMatch3::QEraseGroundView>();
        auto& grid = gridObject.AddComponent<QMatch3::QEraseMapGrid>();
        grid.gridMask = &clip;
        grid.mapRoot = &mapRoot;
        root.SetActive(true);
        board = &root.AddComponent<QEraseMapBoard>();
        // Logging is off only while the board is built and filled; it is on again for the test
        // itself.
        base::Log::SetEnabled(false);
        board->InitMap({map});
        board->FullFillMap({map});
        base::Log::SetEnabled(true);
        catalogue = board->prefinedAnim();
        catalogue->SetCurrentMap(map);
        // A fixed seed keeps the presentation's random choices the same from run to run.
        catalogue->SeedPresentation(7);
        sounds = QEventManager::Instance()->Listen<GameEvents::PlayAudio>(
            [this](GameEvents::PlayAudio* event) { heard.push_back(event->audioName); });
    }
    void TearDown() override {
        // The loader captures this fixture, while the pool is a shared instance that outlives it,
        // so the loader must be taken out. Clearing then keeps pooled objects from reaching the
        // next test.
        pool->SetLoader(nullptr);
        pool->Clear();
    }

    // Looks the piece up on every call, so it follows the map's present state.
    QEraseElementPtr At(int x, int y) const { return map->GetCell(x, y)->Get(QElementLayer::OBJECT); }
    // Needs a piece with a live view at the cell; neither is checked for null. A test that may
    // have used up the view asks ViewOf directly.
    engine::Transform* RootOf(int x, int y) const { return QMatch3::ViewOf(*At(x, y))->root(); }
    void RunTicks(int ticks) {
        for (int i = 0; i < ticks; ++i) world->RunFrame(kTick);
    }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
    // For sounds checked by the start of their name only, such as "m3_cake3_" with any ending.
    int HeardStarting(const std::string& prefix) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    static bool IsEffect(const std::string& name) {
        // rfind from position 0 matches only at the start of the name. It is case-sensitive, hence
        // the three spellings. The loader uses this to choose a bare object, and the cascade test
        // to choose which names must all be back in the pool, so a new effect name has to pass
        // here for both.
        return name.rfind("fx", 0) == 0 || name.rfind("Fx", 0) == 0 || name.rfind("FX", 0) == 0 ||
               name == "TapEffect" || name == "LollipopHammer_effect";
    }
    // The effects of a name out of the pool now, wherever they hang.
    int Out(const std::string& name) const {
        // Made less idle: with 2 made and 1 idle, 1 is out. The name is looked up with count and
        // at, so asking about one that was never made adds no entry.
        return loads.count(name) ? loads.at(name) - static_cast<int>(pool->IdleFx(name)) : 0;
    }
    // A hint glow shows on the piece's view.
    bool Outlined(int x, int y) const {
        // An inactive glow does not count, and only direct children of the root are searched.
        for (engine::GameObject* child : RootOf(x, y)->Owner().Children())
            if (child->Name() == "outLine" && child->ActiveSelf()) return true;
        return false;
    }
    // The first moment an effect of the name is made, in ticks from now; -1 when it never is.
    int TickOfFirst(const std::string& name, int within) {
        // Compares with the count at the call, so earlier uses of the name do not matter. An idle
        // copy in the pool would be reused without raising the count, and the effect would go
        // unnoticed.
        const int before = loads[name];
        for (int tick = 1; tick <= within; ++tick) {
            world->RunFrame(kTick);
            if (loads[name] > before) return tick;
        }
        return -1;
    }

    // Declared first, so it is destroyed last, after the map and the listener below.
    viewtest::ScopedWorld world;
    QEraseElementPool* pool = nullptr;
    std::shared_ptr<QEraseMap> map;
    QEraseMapBoard* board = nullptr;
    QBoardPredefinedAnim* catalogue = nullptr;
    // Held for the whole test to keep the sound subscription.
    QEventManager::ListenerPtr sounds;
    std::vector<std::string> heard;
    std::map<std::string, int> loads;
};

TEST_F(Match3EffectsMarks, AThreeCellHintLeansTheMovingPiecePulsesTheRestAndHidesCleanly) {
    // The piece at (2, 2) would move up into (2, 3) and make the row (2..4, 3).
    const std::vector<QCoordinate> cos{{2, 3}, {3, 3}, {4, 3}};
    // Taken before the hint starts, to compare with both the raised order and the restored one.
    const int order = RootOf(2, 2)->Owner().GetComponent<engine::SpriteRenderer>()->SortingOrder();
    catalogue->HintNormal(cos, {2, 2}, {2, 3}, false, true);
    ASSERT_TRUE(catalogue->HasHint());
    EXPECT_TRUE(Outlined(2, 2));
    EXPECT_TRUE(Outlined(3, 3));
    EXPECT_TRUE(Outlined(4, 3));
    EXPECT_FALSE(Outlined(2, 3));  // the cell it points at
    // A second call while one breathes changes nothing.
    catalogue->HintNormal({{5, 5}, {6, 5}}, {5, 4}, {5, 5}, false, true);
    EXPECT_FALSE(Outlined(5, 4));

    RunTicks(25);  // 0.5 s: the lean and the swell at their height
    // The move from (2, 2) to (2, 3) stays in its column, so the lean shows in y and x remains 0.
    EXPECT_NEAR(RootOf(2, 2)->LocalPosition().y, 16.64f, 0.5f);
    EXPECT_NEAR(RootOf(2, 2)->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(RootOf(3, 3)->LocalScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(RootOf(2, 3)->LocalScale().x, 1.0f, 1e-4f);
    // Drawn over the cell it points at while it leans.
    EXPECT_GT(RootOf(2, 2)->Owner().GetComponent<engine::SpriteRenderer>()->SortingOrder(), order);
    RunTicks(66);  // 1.82 s: the next breath begins
    // Now 116 ticks, or 2.32 s, have run: 0.5 s into the second breath, so the lean is at the same
    // height as in the first.
    RunTicks(25);
    EXPECT_NEAR(RootOf(2, 2)->LocalPosition().y, 16.64f, 0.5f);

    catalogue->HideHint();
    // The hint flag and the glows go at once, before any frame runs; the piece's position, scale
    // and order come back later, with the end of the breath.
    EXPECT_FALSE(catalogue->HasHint());
    EXPECT_FALSE(Outlined(2, 2));
    // One glow for each of the three outlined pieces.
    EXPECT_EQ(pool->IdleFx("outLine"), 3u);
    RunTicks(200);  // the running breath ends by itself; no other starts
    EXPECT_NEAR(RootOf(2, 2)->LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(RootOf(2, 2)->LocalScale().x, QEraseDefine::NORMAL_SCALE, 1e-3f);
    EXPECT_EQ(RootOf(2, 2)->Owner().GetComponent<engine::SpriteRenderer>()->SortingOrder(), order);
}

TEST_F(Match3EffectsMarks, AMoveThatKillsABreathPutsItsOrdersBack) {
    const int order = RootOf(2, 2)->Owner().GetComponent<engine::SpriteRenderer>()->SortingOrder();
    catalogue->HintMerge({{2, 3}, {3, 3}, {4, 3}, {5, 3}}, {2, 2}, {2, 3});
    EXPECT_TRUE(Outlined(2, 3));  // four or more: the cell it points at glows too
    RunTicks(10);
    EXPECT_NEAR(RootOf(3, 3)->LocalScale().x, 1.0f, 1e-4f);  // no pulse
    catalogue->HideHint();
    // No frame runs between this call and the check, so the order has to be restored on the spot
    // and cannot wait for the breath to end.
    catalogue->KillHintBounce(RootOf(2, 2));  // a swap takes the piece
    EXPECT_EQ(RootOf(2, 2)->Owner().GetComponent<engine::SpriteRenderer>()->SortingOrder(), order);
}

TEST_F(Match3EffectsMarks, TheSpecialHintAndTheTapMarkAreTakenOnceAndGivenBack) {
    // The pair is given with (4, 3) as the moving piece, yet the glow is expected at (3, 3), so
    // its place does not depend on which of the two moves.
    catalogue->HintSpecial({{3, 3}, {4, 3}}, {4, 3}, {3, 3});
    ASSERT_EQ(loads["FX_hint"], 1);
    engine::GameObject* glow = nullptr;
    for (engine::GameObject* fx : board->currentMapGrid()->effectRoot()->Children())
        if (fx->Name() == "FX_hint") glow = fx;
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetTransform().Position(), board->Coordinate2WordPos(QCoordinate{3, 3}));  // the left one
    EXPECT_FLOAT_EQ(glow->GetTransform().LocalRotation(), -90.0f);
    catalogue->HideHint();
    EXPECT_EQ(pool->IdleFx("FX_hint"), 1u);

    catalogue->ShowTapEffect({1, 1}, true);
    catalogue->ShowTapEffect({2, 1}, true);
    // The second call moves on from the first marker without making another: one made, one out.
    EXPECT_EQ(loads["TapEffect"], 1);
    EXPECT_EQ(Out("TapEffect"), 1);
    // A cell that cannot swap only hides the marker.
    catalogue->ShowTapEffect({3, 1}, false);
    // Hidden is not the same as given back. The marker still counts as out here, and only
    // HideTapEffect returns it.
    EXPECT_EQ(Out("TapEffect"), 1);
    catalogue->HideTapEffect();
    EXPECT_EQ(Out("TapEffect"), 0);
    catalogue->HideTapEffect();
    // Still 1 after the second hide, so the marker was not put into the pool twice.
    EXPECT_EQ(pool->IdleFx("TapEffect"), 1u);
}

TEST_F(Match3EffectsMarks, TheDoubleTapHintGlowsItsCellOnceAndDoesNotLoop) {
    catalogue->HintDoubleTap({3, 3});
    // The glow plays without counting as a standing hint, so nothing has to hide it.
    EXPECT_FALSE(catalogue->HasHint());
    RunTicks(43);  // 0.85 s: near the top of the glow
    QMatch3::QEraseCellFlash* flash = nullptr;
    for (engine::GameObject* fx : board->currentMapGrid()->effectRoot()->Children())
        if (fx->Name() == "fx_cell_flash" && fx->ActiveSelf())
            flash = fx->GetComponent<QMatch3::QEraseCellFlash>();
    ASSERT_NE(flash, nullptr);
    EXPECT_NEAR(flash->Alpha(), 0.65f, 0.02f);
    EXPECT_NEAR(flash->GetTransform().LocalScale().x, 1.1f, 1e-4f);
    // With the 43 ticks before, 103 ticks or 2.06 s have passed; a glow that repeated would still
    // be out.
    RunTicks(60);
    EXPECT_EQ(Out("fx_cell_flash"), 0);
    EXPECT_EQ(Out("FX_tishi_1"), 0);
    EXPECT_NEAR(RootOf(3, 3)->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Match3EffectsMarks, FishLeavingTogetherSoundOnceAndLandWhenTheRulesSay) {
    std::uint32_t ticks = 0;
    auto first = catalogue->PurpleFish(At(0, 0), QCoordinate{5, 0}, ticks, true, 0.0f);
    // The landing time is filled in by the call itself, before the animation is queued: 44 ticks,
    // or 0.88 s, for five cells.
    ASSERT_EQ(ticks, 44u);
    std::uint32_t other = 0;
    auto second = catalogue->PurpleFish(At(0, 6), QCoordinate{3, 6}, other, true, 0.0f);
    board->animPlayer()->AddAnim(first);
    RunTicks(2);
    board->animPlayer()->AddAnim(second);  // 0.04 s later
    RunTicks(2);
    // Two departures 2 ticks apart share one start sound, while each landing below has its own.
    EXPECT_EQ(Heard("m3_fish_fly_start"), 1);
    // The flight uses up the piece's view, although the map still holds the piece.
    EXPECT_EQ(QMatch3::ViewOf(*At(0, 0)), nullptr);
    // The longer flight lands at its reported tick, give or take one.
    const int landed = [&] {
        // Starts at 5 because 4 ticks have already run, so the result counts from the first
        // launch. The second fish leaves later but has three cells to cover instead of five, so
        // the second landing sound belongs to the first fish.
        for (int tick = 5; tick <= 80; ++tick) {
            world->RunFrame(kTick);
            if (Heard("m3_fish_fly_end") == 2) return tick;
        }
        return -1;
    }();
    EXPECT_NEAR(landed, 45, 2);
    RunTicks(2);  // the splash is spawned by the player's next update
    EXPECT_EQ(loads["fx_blue_xiaoyu_boom"], 2);
    // Without a piece the rules still get a time.
    std::uint32_t none = 0;
    // There is no animation to queue, but the tick count is still written, so a caller can go on
    // waiting for it.
    EXPECT_EQ(catalogue->PurpleFish(nullptr, QCoordinate{1, 1}, none, true, 0.0f), nullptr);
    EXPECT_EQ(none, 10u);
}

// Each effect is named after the level being lost, so a cake going from 3 to 1 shows FX_Cake3 and
// then FX_Cake2. No effect name appears in two cases: a pooled copy would be reused without
// raising the load count, and TickOfFirst would miss it.
TEST_F(Match3EffectsMarks, SteppingObstaclesShowEachLostLevelATenthApart) {
    struct Case {
        QElementName name;
        int oldLevel, newLevel;
        std::vector<std::string> effects;  // in order, a tenth of a second apart
        std::vector<std::string> soundPrefixes;
        // Seconds. For the cake it is a tenth for each step after the first: 3 to 1 gives 0.1 and
        // 1 to 0 gives 0.
        float length;
    };
    const std::vector<Case> cases = {
        {QElementName::CAKE, 3, 1, {"FX_Cake3", "FX_Cake2"}, {"m3_cake3_", "m3_cake2_"}, 0.1f},
        {QElementName::CAKE, 1, 0, {"FX_Cake1"}, {"m3_cake1_"}, 0.0f},
        {QElementName::BUTTON, 1, 0, {"FX_Button1"}, {"m3_button"}, 0.1f},  // its area cleared
        {QElementName::BUTTON, 4, 2, {"FX_Button4", "FX_Button3"}, {"m3_button", "m3_button"}, 0.1f},
    };
    for (const Case& c : cases) {
        heard.clear();
        auto e = QEraseElementFactory::Create(c.name, "5");
        e->SetCoordinate({2, 2});
        // The element already carries its new level when the erase is shown; the level before the
        // hit is passed separately.
        e->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, c.newLevel);
        auto anim = c.name == QElementName::CAKE ? catalogue->CakeErase(e, c.oldLevel)
                                                 : catalogue->ButtonErase(*map, e, c.oldLevel);
        ASSERT_NE(anim, nullptr);
        EXPECT_NEAR(anim->animTime(), c.length, 1e-4f) << c.oldLevel;
        board->animPlayer()->AddAnim(anim);
        std::vector<int> at;
        // Each search begins where the last one stopped, so an entry after the first is the gap
        // since the effect before it: 0.1 s at 0.02 s a tick is 5.
        for (const std::string& fx : c.effects) at.push_back(TickOfFirst(fx, 20));
        for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i], 5, 1) << c.effects[i];
        RunTicks(10);
        // At least one, because both button steps share a prefix and each check then finds two.
        // The total below rules out extra sounds.
        for (const std::string& prefix : c.soundPrefixes) EXPECT_GE(HeardStarting(prefix), 1) << prefix;
        EXPECT_EQ(static_cast<int>(heard.size()), static_cast<int>(c.soundPrefixes.size())) << c.effects[0];
    }
    // Puddings: the layer before the hit picks the splash; a spare layer adds the wobble.
    auto pudding = QEraseElementFactory::Create(QElementName::PUDDING);
    pudding->SetCoordinate({1, 1});
    EXPECT_EQ(catalogue->PuddingErase(pudding, 6), nullptr);
    pudding->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, 0);
    catalogue->PuddingErase(pudding, 1);
    RunTicks(2);
    EXPECT_EQ(loads["Fx_Pudding6"], 1);
    EXPECT_EQ(loads["Fx_Pudding1"], 1);
    // The second hit leaves LEVEL at 0, with no spare layer, so the wobble is made once over both
    // calls.
    EXPECT_EQ(loads["FX_Pudding_click"], 1);
}

TEST_F(Match3EffectsMarks, ABubbleMachineThrowsOnlyWhenItFires) {
    auto machine = QEraseElementFactory::Create(QElementName::BUBBLE_MACHINE);
    machine->SetCoordinate({0, 0});
    // Starts with a stale value to show that the list is emptied even when the machine does not
    // fire.
    std::vector<float> delays{9.0f};
    EXPECT_EQ(catalogue->BubbleMachineErase(machine, *map, nullptr, delays), nullptr);
    EXPECT_TRUE(delays.empty());
    EXPECT_EQ(Heard("m_bubblemaker_bubble"), 0);

    // The near target comes first, so the delays, which follow the order of the targets, must
    // grow.
    const std::vector<QEraseElementPtr> targets{At(1, 0), At(6, 6)};
    catalogue->BubbleMachineErase(machine, *map, &targets, delays);
    ASSERT_EQ(delays.size(), 2u);
    for (float d : delays) {
        // A flight takes 35 to 50 ticks, or 0.7 to 1.0 s, whatever the distance. The slack is for
        // float rounding.
        EXPECT_GE(d, 35.0f * kTick - 1e-4f);
        EXPECT_LE(d, 50.0f * kTick + 1e-4f);
    }
    EXPECT_GT(delays[1], delays[0]);
    // One sound for the whole throw, heard before any frame has run.
    EXPECT_EQ(Heard("m_bubblemaker_bubble"), 1);
    // The near bubble follows its piece when the piece moves during the flight.
    RunTicks(2);
    engine::Transform& moved = QMatch3::ViewOf(*At(1, 0))->GetTransform();
    moved.SetLocalPosition(moved.LocalPosition() + glm::vec3(0.0f, 300.0f, 0.0f));
    // Tick 33, just short of the earliest landing at 35, so the bubble is still out and must be
    // close to the moved piece.
    RunTicks(31);
    // Stays huge when no active bubble is found, so that fails the check as well.
    float nearest = 1e9f;
    for (engine::GameObject* child : board->currentMapGrid()->effectRoot()->Children())
        if (child->Name() == "fx_fly_target" && child->ActiveSelf())
            nearest = std::min(nearest, glm::distance(glm::vec2(child->GetTransform().LocalPosition()),
                                                      glm::vec2(moved.LocalPosition())));
    EXPECT_LT(nearest, 40.0f);
    // 60 ticks in all, past the longest flight of 50, so both bubbles must be back in the pool.
    RunTicks(27);
    EXPECT_EQ(loads["fx_fly_target"], 2);
    EXPECT_EQ(Out("fx_fly_target"), 0);
}

TEST_F(Match3EffectsMarks, APotThatSpreadsNoGrassResynchronisesTheGrassCounterAfterItBreaks) {
    std::vector<std::pair<QLvTarget, int>> reduced, synced;
    // Shared with the listeners by reference and used as the loop counter below, so each event is
    // stored with the tick it arrived on.
    int tick = 0;
    auto down = QEventManager::Instance()->Listen<GameEvents::ReduceTargetDisplay>(
        [&](GameEvents::ReduceTargetDisplay* event) { reduced.emplace_back(event->target, tick); });
    auto sync = QEventManager::Instance()->Listen<GameEvents::SyncTargetDisplay>(
        [&](GameEvents::SyncTargetDisplay* event) { synced.emplace_back(event->target, tick); });
    auto pot = QEraseElementFactory::Create(QElementName::FLOWERPOT1);
    pot->SetCoordinate({2, 2});
    auto anims = catalogue->FlowerPotErase(pot, true);
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_NEAR(anims[0]->animTime(), 0.2f, 1e-4f);
    board->animPlayer()->AddAnim(anims[0]);
    for (tick = 1; tick <= 15; ++tick) world->RunFrame(kTick);
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_EQ(reduced[0].first, QLvTarget::FLOWERPOT);
    // The pot's counter drops when the 0.2 s animation ends, which is 10 ticks.
    EXPECT_NEAR(reduced[0].second, 10, 1);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].first, QLvTarget::SPECIAL_GRASS);
    EXPECT_EQ(Heard("m3_flowerpot"), 1);
}

}  // namespace

namespace {

// Ten cascades' worth of effects, each round the same: after the first round the pool makes
// nothing new, and once a round has settled every effect is back in it.
TEST_F(Match3EffectsMarks, RepeatedCascadesGiveEveryEffectBackAndMakeNothingNewAfterTheFirst) {
    // Made apart from the map and kept for all rounds, so each round shows the same cake steps.
    auto cake = QEraseElementFactory::Create(QElementName::CAKE, "3");
    cake->SetCoordinate({5, 5});
    std::map<std::string, int> afterFirst;
    for (int round = 0; round < 10; ++round) {
        std::vector<QEraseElementPtr> pieces;
        for (int x = 0; x < 7; ++x) pieces.push_back(At(x, 1));
        // Erasing uses up views but leaves the pieces in the map, so from the second round on the
        // row needs new views before it can be erased again.
        for (const auto& piece : pieces)
            if (!QMatch3::ViewOf(*piece)) catalogue->CreateElementView(piece);
        for (const auto& piece : pieces)
            board->animPlayer()->AddAnim(catalogue->NormalErase(piece, 0.05f, true, round));
        for (const auto& anim : catalogue->BombErase(At(3, 4), {{2, 4}, {4, 4}, {3, 5}, {3, 3}}, "m3_bomb"))
            board->animPlayer()->AddAnim(anim);
        board->animPlayer()->AddAnim(catalogue->RocketLineH({3, 2}, {-30, 2}, {30, 2}, 0.1f, 2, true));
        // With the level at 1 and the old level passed as 3, each round plays both cake effects,
        // although the element itself never changes.
        cake->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, 1);
        board->animPlayer()->AddAnim(catalogue->CakeErase(cake, 3));
        std::uint32_t ticks = 0;
        board->animPlayer()->AddAnim(catalogue->PurpleFish(At(0, 6), QCoordinate{6, 0}, ticks, false, 0.0f));
        board->animPlayer()->AddAnim(catalogue->Hammer({2, 5}, 1.4f));
        catalogue->HintDoubleTap({4, 6});
        catalogue->ShowTapEffect({1, 6}, true);
        RunTicks(30);
        // The tap mark stays until it is hidden; left showing, it would fail the idle check below.
        catalogue->HideTapEffect();
        // 200 ticks, or 4 s, a round, for the queued animations and loose effects to finish.
        RunTicks(170);
        EXPECT_FALSE(board->animPlayer()->isRunning()) << round;
        for (const auto& [name, made] : loads) {
            if (IsEffect(name)) {
                // Made and idle must match for every effect name, so one object still hanging on
                // the board fails the round that lost it.
                EXPECT_EQ(pool->IdleFx(name), static_cast<std::size_t>(made)) << name << " " << round;
            }
        }
        if (round == 0) afterFirst = loads;
    }
    // Shows that these effects really played; otherwise equal counts could mean that nothing ran.
    for (const char* name :
         {"fx_cell_flash", "TapEffect", "LollipopHammer_effect", "fx_fly_fish", "FX_Cake3"})
        EXPECT_GT(afterFirst[name], 0) << name;
    // Covers piece views and other loaded objects as well as effects. A name first made after
    // round one reads as 0 in afterFirst, so it fails too.
    for (const auto& [name, made] : loads) EXPECT_EQ(made, afterFirst[name]) << name;
}

}  // namespace

namespace {

TEST_F(Match3EffectsMarks, EventMarksShowOnlyForTheirOwnPieceAndRunningEvent) {
    auto record = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    auto page = std::make_shared<const QEraseMapData>(record.pages.back());
    // Shared by the runtime data and the test, so flipping its flags below changes what the
    // catalogue sees without another Init.
    auto extra = std::make_shared<QEraseMapExtraData>(page, 1, true);
    auto runtime =
        std::make_shared<QEraseRuntimeData>(1, record.pages, std::nullopt, extra, QGameMode::NORMAL, false);
    catalogue->Init(nullptr, runtime);
    struct Case {
        bool tournament, shop;
        QElementName name;
        // Each mark is expected in one case only, since a pooled copy would not raise the load
        // count a second time.
        const char* mark;  // or null for none
    };
    const Case cases[] = {
        {true, true, QElementName::SQUARE_ERASE, "Event_Score_Tournament"},
        {true, true, QElementName::NORMAL_D, "Event_Score_Davi"},
        {false, true, QElementName::SQUARE_ERASE, nullptr},
        {true, false, QElementName::NORMAL_D, nullptr},
        {true, true, QElementName::NORMAL_A, nullptr},
    };
    for (const Case& c : cases) {
        extra->SetIsTournamentOpen(c.tournament);
        extra->SetIsDaviShopOpen(c.shop);
        // A copy of all counts, so that the sum below also catches an object made under an
        // unexpected name.
        const auto before = loads;
        EXPECT_EQ(catalogue->AddTournamentScore(c.name, {2, 2}, 0.1f), nullptr);
        // The 0.1 s delay is 5 ticks, so 8 ticks are enough for the mark to appear.
        RunTicks(8);
        int made = 0;
        for (const auto& [name, count] : loads) made += count - (before.count(name) ? before.at(name) : 0);
        if (c.mark) {
            EXPECT_EQ(loads[c.mark] - (before.count(c.mark) ? before.at(c.mark) : 0), 1) << c.mark;
            EXPECT_EQ(made, 1);
        } else {
            EXPECT_EQ(made, 0) << static_cast<int>(c.name);
        }
        // 2.2 s between cases, so that one mark's run does not reach into the next count.
        RunTicks(110);
    }
}

}  // namespace
