// What a play of a level costs around its board, with the board's template and views on a device
// that draws nothing (so that textures can be counted): level 1, 9 x 11.
//
// BuildSteps: the work behind the loading fade once the views are pooled: the play state, the
// controller with its board models, board view and flow ("median_ms" of 15 builds).
// SkipBonus: a seeded play won early, its bonus time skipped from the manager's object: the
// longest frame of the skip ("longest_frame_ms"), the timeline steps it made and their rate.
// EnterLeave: 20 plays built, started, run a second and torn down: the growth of the resident set
// ("rss_growth_kb") and of the live textures ("texture_growth") over a first, warm-up cycle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/BundleLookups.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/scene/World.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/headless/RandomMovePicker.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

using QMatch3::QEraseMapController;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevel = 1;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

struct Stage {
    engine::NullRenderDevice device;
    std::unique_ptr<engine::World> world;
    std::vector<QEraseMapData> pages;
    std::string error;

    Stage() {
        base::Log::SetConsole(false);
        engine::RenderDevice::SetCurrent(&device);
        app::InstallBundleLookups();
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        if (!HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error)) return;
        auto level = HeadlessLevels::Load(std::to_string(kLevel), error);
        if (!level || level->pages.empty()) return;
        pages = level->pages;
        QNewResourceManager::Instance()->Init();
        QMatch3::QEraseManager::Init();
        bool preloaded = false;
        QMatch3::QEraseElementPool::Instance()->Preload(pages.back(), [&preloaded] { preloaded = true; });
        for (int frame = 0; frame < 600 && !preloaded; ++frame) world->RunFrame(kFrame);
    }

    std::unique_ptr<QEraseMapController> Build(int seed) {
        QEraseRandom::SetSeed(seed);
        base::Random::Shared().Seed(static_cast<std::uint32_t>(seed));
        auto main = std::make_shared<const QEraseMapData>(pages.back());
        auto extra = std::make_shared<QEraseMapExtraData>(main, kLevel, true);
        auto runtime =
            std::make_shared<QEraseRuntimeData>(kLevel, pages, std::nullopt, extra, QGameMode::NORMAL, false);
        auto controller = std::make_unique<QEraseMapController>(runtime, nullptr, false);
        QMatch3::QEraseManager::Instance()->SetEraseController(controller.get());
        controller->Init();
        if (!controller->eraseMapBoard()) error = "no board template";
        return controller;
    }

    void Leave(std::unique_ptr<QEraseMapController>& controller) {
        QMatch3::QEraseManager::Instance()->SetEraseController(nullptr);
        controller->Release();
        controller.reset();
        world->RunFrame(kFrame);
    }

    void Frame(QEraseMapController& controller) {
        world->RunFrame(kFrame);
        controller.FixedUpdate();
        controller.Update(static_cast<float>(kFrame));
    }

    // Random moves at every wait until the bonus time starts; false when the play did not get there.
    bool PlayToBonus(QEraseMapController& controller, int seed) {
        RandomMovePicker picker(static_cast<std::uint32_t>(seed));
        controller.StartPlay();
        for (int i = 0; i < 60000; ++i) {
            if (controller.state() == QEraseMapController::State::BONUS_TIME) return true;
            if (controller.hasFinishGame()) return false;
            Frame(controller);
            if (!controller.isWaitingForInput() || !controller.canOperate()) continue;
            auto hints = controller.eraseMap()->GetAllHintMoves();
            auto move = picker.Pick(hints);
            if (!move) return false;
            if (move->kind == HeadlessMove::Kind::Swap)
                controller.Swap(move->from, move->to);
            else
                controller.DoubleTap(move->from);
        }
        return false;
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void BuildSteps(benchmark::State& state) {
    Stage& stage = TheStage();
    if (stage.pages.empty()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int i = 0; i < 15; ++i) {
            const auto start = Clock::now();
            auto controller = stage.Build(3 + i);
            times.push_back(Ms(Clock::now() - start));
            if (!controller->eraseMapBoard()) {
                state.SkipWithError(stage.error.c_str());
                stage.Leave(controller);
                return;
            }
            stage.Leave(controller);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(BuildSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

void SkipBonus(benchmark::State& state) {
    Stage& stage = TheStage();
    if (stage.pages.empty()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    double longest = 0.0, simulated = 0.0;
    int ticks = 0;
    for (auto _ : state) {
        auto controller = stage.Build(5);
        if (!stage.PlayToBonus(*controller, 5)) {
            state.SkipWithError("the seeded play did not reach its bonus time");
            stage.Leave(controller);
            return;
        }
        // The tap's frame: the routine's first step runs inside it.
        const auto tapped = Clock::now();
        QMatch3::QEraseManager::Instance()->StartRoutine(controller->SkipBonusMode());
        stage.Frame(*controller);
        longest = simulated = Ms(Clock::now() - tapped);
        for (int i = 0; i < 600 && !controller->hasFinishGame(); ++i) {
            const auto start = Clock::now();
            stage.Frame(*controller);
            const double ms = Ms(Clock::now() - start);
            longest = std::max(longest, ms);
            simulated += ms;
        }
        ticks = controller->skipTicks();
        stage.Leave(controller);
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["skip_ticks"] = ticks;
    state.counters["ticks_per_s"] = simulated > 0.0 ? ticks / (simulated / 1000.0) : 0.0;
}
BENCHMARK(SkipBonus)->Iterations(1)->Unit(benchmark::kMillisecond);

void EnterLeave(benchmark::State& state) {
    Stage& stage = TheStage();
    if (stage.pages.empty()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    auto cycle = [&stage](int seed) {
        auto controller = stage.Build(seed);
        controller->StartPlay();
        for (int i = 0; i < 60; ++i) stage.Frame(*controller);
        stage.Leave(controller);
    };
    cycle(1);  // the first play fills the pools and caches
    const long rssBefore = ResidentKilobytes();
    const std::size_t texturesBefore = stage.device.LiveTextures();
    for (auto _ : state)
        for (int i = 0; i < 20; ++i) cycle(2 + i);
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKilobytes() - rssBefore);
    state.counters["texture_growth"] =
        static_cast<double>(stage.device.LiveTextures()) - static_cast<double>(texturesBefore);
}
BENCHMARK(EnterLeave)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
