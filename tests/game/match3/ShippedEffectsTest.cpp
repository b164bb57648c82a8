// The board's particle effects as scripts/build packs them into bundle "match3": each builds
// without a problem, shows at once, and a burst is over by half a second so that it never hides
// the next move. Flights, trails, marks and loops are named and may last.
#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::size_t Alive(engine::GameObject& root) {
    std::size_t count = 0;
    for (engine::ParticleSystem* system : root.GetComponentsInChildren<engine::ParticleSystem>(true))
        count += system->ParticleCount();
    return count;
}

void Step(engine::GameObject& root, int frames) {
    for (int i = 0; i < frames; ++i)
        for (engine::ParticleSystem* system : root.GetComponentsInChildren<engine::ParticleSystem>(true))
            system->Step(1.0f / 60.0f);
}

}  // namespace

TEST(Match3ShippedEffects, EveryBurstShowsAtOnceAndIsOverByHalfASecond) {
    engine::AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR);
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetLibrary::OpenBundle("match3");
    ASSERT_TRUE(bundle) << "scripts/build packs the bundles before the tests run";
    // Moving effects the game returns when their flight ends, marks that show twice, and loops.
    const std::set<std::string> lasting = {
        "fx_dj_daodan", "fx_dj_dingshi", "FX_ts_tuowei_normal", "FX_jiesuan_tuowei", "fx_fly_fish", "Arrow_effect",
        "CandyCannon_effect", "FX_hint", "fx_ts_B", "fx_ui_dj_A", "FX_tishi", "FX_tishi_1", "LollipopHammer_effect",
        "TapEffect"};
    std::vector<std::string> problems;
    const int listener = base::Log::AddListener([&](const base::LogEntry& entry) {
        if (entry.level >= base::LogLevel::Warning) problems.push_back(entry.message);
    });
    int effects = 0;
    for (const engine::AssetEntry& asset : bundle->Assets()) {
        if (asset.kind != engine::AssetKind::Template) continue;
        SCOPED_TRACE(asset.name);
        engine::World world;
        world.MakeCurrent();
        std::shared_ptr<const engine::Template> effect = bundle->LoadTemplate(asset.name);
        ASSERT_TRUE(effect);
        const std::size_t problemsBefore = problems.size();
        engine::GameObject& root = engine::Instantiate(*effect);
        if (!root.GetComponent<engine::ParticleSystem>()) {
            // A template of the board's views: its components and pictures are not this test's.
            problems.resize(problemsBefore);
            continue;
        }
        ++effects;
        Step(root, 3);
        EXPECT_GT(Alive(root), 0u) << "shows nothing at first";
        Step(root, 30);  // 0.55 s after the spawn
        if (!lasting.count(asset.name)) EXPECT_EQ(Alive(root), 0u) << "still showing after 0.55 s";
    }
    base::Log::RemoveListener(listener);
    EXPECT_GE(effects, 104);
    EXPECT_TRUE(problems.empty()) << problems.front();
}
