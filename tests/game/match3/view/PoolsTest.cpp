/*
 * Checks the match-3 board's pools and configuration tables: a view pool that loads objects by
 * name and hands idle ones out again, a rule object pool with a size limit, and tables parsed from
 * JSON. The fixture gives the view pool a loader that builds bare objects and records the frame of
 * each load, so the load count tells a reused object from a fresh one. The pools and the segment
 * constants are shared state, so the tests clear or reset them around their use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/model/QEraseConfig.h"
#include "game/match3/rules/QErasePool.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QErasePreloadConfig.h"
#include "game/match3/view/QSegmentConsts.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QEraseElementPool;
using QMatch3::QEraseElementView;

struct Item : IEraseReusableItem {
    int uses = 0;
    void Reuse() override { ++uses; }
};

class Match3BoardPools : public ::testing::Test {
protected:
    Match3BoardPools() {
        pool = QEraseElementPool::Instance();
        // Templates stand in: a view object per element name, a bare object per effect.
        pool->SetLoader([this](const std::string& name) -> engine::GameObject* {
            ++loads;
            loadFrames.push_back(world->GetTime().FrameCount());
            if (name == "missing") return nullptr;
            auto& object = engine::GameObject::Create(name);
            if (name.rfind("fx_", 0) != 0) object.AddComponent<QEraseElementView>();
            return &object;
        });
    }
    // The loader captures this fixture while the pool is a shared instance, so the loader is taken
    // out before the fixture goes. The world is still alive here, as members are destroyed after
    // this body.
    ~Match3BoardPools() override {
        pool->SetLoader(nullptr);
        pool->Clear();
    }

    viewtest::ScopedWorld world;
    QEraseElementPool* pool = nullptr;
    int loads = 0;
    std::vector<std::int64_t> loadFrames;
};

TEST_F(Match3BoardPools, PreloadSpreadsFortyOneItemsOverFourteenFrames) {
    std::vector<std::string> views(30, "normal_a");
    std::vector<std::string> effects(11, "fx_star");
    int calledAt = -1;
    pool->Preload(views, effects, [&] { calledAt = static_cast<int>(world->GetTime().FrameCount()); });
    // Each slice takes 3 items: 13 full slices make 39 and the fourteenth takes the last 2. With
    // the first slice inside the call, the last load comes 13 frames later, and the callback runs
    // in that same frame.
    EXPECT_EQ(loads, 3);  // ceil(41 / 20) in the call itself
    for (int i = 0; i < 20 && calledAt < 0; ++i) world->RunFrame(0.016);
    EXPECT_EQ(loads, 41);
    const std::int64_t first = loadFrames.front();
    EXPECT_EQ(loadFrames.back() - first, 13);  // fourteen slices, the last of two items
    EXPECT_EQ(calledAt, loadFrames.back());
    EXPECT_EQ(pool->IdleViews("normal_a"), 30u);
    EXPECT_EQ(pool->IdleFx("fx_star"), 11u);

    bool empty = false;
    pool->Preload({}, {}, [&] { empty = true; });
    EXPECT_TRUE(empty);  // nothing to load calls back at once
}

TEST_F(Match3BoardPools, ViewsComeBackFirstInFirstOutAndEffectsMayBeMissing) {
    auto& parent = engine::GameObject::Create("elementRoot");
    QEraseElementView* a = pool->Get("normal_a", &parent);
    QEraseElementView* b = pool->Get("normal_a", &parent);
    EXPECT_EQ(loads, 2);
    EXPECT_NE(a, b);
    pool->Put(a, "normal_a");
    pool->Put(b, "normal_a");
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(a->GetTransform().LocalPosition().x, 10000.0f);
    // The view a was put back first, so it is returned before b, active again and under the given
    // parent.
    EXPECT_EQ(pool->Get("normal_a", &parent), a);
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_EQ(a->Owner().Parent(), &parent);
    // A queued view destroyed meanwhile counts as missing.
    engine::World::Current().DestroyImmediate(b->Owner());
    // Here a is in use and b, the only queued view, is gone, so the pool has to load: the count
    // goes from 2 to 3.
    EXPECT_NE(pool->Get("normal_a", &parent), nullptr);
    EXPECT_EQ(loads, 3);

    std::vector<std::string> errors;
    const int listener = base::Log::AddListener([&](const base::LogEntry& entry) {
        if (entry.level == base::LogLevel::Error) errors.push_back(entry.message);
    });
    // Exactly one error is expected: the failed load logs its name, while putting back a null
    // effect is ignored without a message. The listener writes to the local list, so it is removed
    // before that list goes out of scope.
    EXPECT_EQ(pool->GetFx("missing", &parent), nullptr);
    pool->PutFx("fx_star", nullptr);
    base::Log::RemoveListener(listener);
    EXPECT_EQ(errors, std::vector<std::string>{"Can't Find fx missing"});
    EXPECT_EQ(pool->IdleFx("fx_star"), 0u);
}

TEST_F(Match3BoardPools, RuleObjectPoolKeepsTwoHundredOfAClass) {
    QErasePool& rules = QErasePool::Instance();
    // The count below is exact only when the shared pool starts empty.
    rules.Clear();
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 201; ++i) items.push_back(std::make_shared<Item>());
    for (const auto& item : items) rules.Put(item);
    EXPECT_EQ(rules.StoredCount(), 200u);
    // The last stored comes back first, reset once on the way in and once on the way out.
    auto got = rules.Get<Item>();
    EXPECT_EQ(got, items[199]);
    EXPECT_EQ(got->uses, 2);
    EXPECT_EQ(items[200]->uses, 1);  // the 201st was reset and dropped
    rules.Clear();
}

TEST_F(Match3BoardPools, PresentationRowsAreIndexedByNameAndBadRowsAreSkipped) {
    std::vector<std::string> errors;
    const int listener = base::Log::AddListener([&](const base::LogEntry& entry) {
        if (entry.level == base::LogLevel::Error) errors.push_back(entry.message);
    });
    const auto config =
        QMatch3::QElementConfig::FromJson(nlohmann::ordered_json::parse(R"({"elementConfigs": [
        {"eleName": "NORMAL_A", "erase_fx": "fx_a", "erase_fade": false},
        {"eleName": "normal_b", "erase_fx": "fx_lower"},
        {"eleName": "NORMAL_A", "erase_fx": "fx_again"},
        {"eleName": "NORMAL_C", "erase_fx": "fx_c", "erase_delay": 0.25}
    ]})"));
    base::Log::RemoveListener(listener);
    // Names match by exact case, so normal_b is not NORMAL_B, and the first row of a repeated name
    // wins: fx_a, not fx_again.
    EXPECT_EQ(errors.size(), 2u);  // the misspelt name and the repeated one
    EXPECT_EQ(config.GetConfig(QElementName::NORMAL_A).erase_fx, "fx_a");
    EXPECT_FALSE(config.GetConfig(QElementName::NORMAL_A).erase_fade);
    EXPECT_FLOAT_EQ(config.GetConfig(QElementName::NORMAL_C).erase_delay,
                    0.25f);  // rows after a bad one still count
    // A name without a valid row yields an item of default values, with fading on and empty
    // strings.
    const QMatch3::QElementCfgItem& none = config.GetConfig(QElementName::NORMAL_B);
    EXPECT_TRUE(none.erase_fade);
    EXPECT_TRUE(none.erase_fx.empty() && none.tap_anim.empty() && none.erase_sound.empty());

    const auto preload = QMatch3::QErasePreloadConfig::FromJson(nlohmann::ordered_json::parse(
        R"({"elementConfigs": [{"resName": "normal_a", "preloadNum": 2}, {"resName": "line_h", "preloadNum": 1}]})"));
    // The number becomes repetition: 2 and 1 give three entries in row order, the form of list
    // that Preload takes.
    EXPECT_EQ(preload.GetPreloadElements(), (std::vector<std::string>{"normal_a", "normal_a", "line_h"}));
}

// A scene's own constants rule, for the model too, while their object lives; once it has gone
// with its scene the next use loads the built-in ones again.
TEST_F(Match3BoardPools, SceneSegmentConstantsRuleUntilTheirObjectGoes) {
    QMatch3::QEraseConfig::Reset();
    const auto builtIn = QMatch3::QEraseConfig::segConfig().FULLSCREEN_DELAY;
    // The read above loaded the built-in values; this drops them, so that the next read looks for
    // the scene's object.
    QMatch3::QEraseConfig::Reset();
    auto& object = engine::GameObject::Create(QMatch3::QSegmentConsts::kObjectName);
    object.AddComponent<QMatch3::QSegmentConsts>().values = R"({"FULLSCREEN_DELAY": 7})";
    // Guards the test itself: if the built-in value were 7, the checks below would prove nothing.
    ASSERT_NE(builtIn, 7u);
    EXPECT_EQ(QMatch3::QEraseConfig::segConfig().FULLSCREEN_DELAY, 7u);
    EXPECT_EQ(::QEraseConfig::segConfig().FULLSCREEN_DELAY, 7u);
    engine::Destroy(object);
    world->RunFrame(0.02);
    EXPECT_EQ(QMatch3::QEraseConfig::segConfig().FULLSCREEN_DELAY, builtIn);
    EXPECT_EQ(::QEraseConfig::segConfig().FULLSCREEN_DELAY, builtIn);
    QMatch3::QEraseConfig::Reset();
}

}  // namespace
