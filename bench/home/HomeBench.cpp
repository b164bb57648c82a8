// What the home screen costs, offscreen at 1080 x 1920 with the packed bundles and a player record
// on the orchard background.
//
// EnterHome: the dialog stack cleared and "Main_Dialog" pushed, as every return home does, until
// the push returns with the screen built (its pages looked for, its bars and background loaded);
// "median_ms" is the median of the iterations (budget 40 ms, hidden by the loading fade).
// HomeFrame: one frame of the settled home screen, drawing and presenting included; "cpu_ms" is
// the mean processor time of the main thread per frame (budget 4 ms), "process_cpu_ms" that of
// every thread of the program.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../BenchClock.h"
#include "app/BundleLookups.h"
#include "base/Log.h"
#include "engine/anim/TweenManager.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/home/main/QMainDialog.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/QUIRoot.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

using bench::CpuSeconds;

struct Stage {
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderSystem> render;
    QUIManager* manager = nullptr;
    std::string error;

    Stage() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        base::Log::SetConsole(false);
        engine::sdl::SdlWindow::Options options;
        options.size = {1080, 1920};
        window = engine::sdl::SdlWindow::Open(options);
        if (!window) {
            error = "no offscreen window";
            return;
        }
        engine::RenderDevice::SetCurrent(&window->Device());
        app::InstallBundleLookups();
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        engine::TweenManager::Instance().Attach(*world);
        render = std::make_unique<engine::RenderSystem>(window->Device());
        render->Attach(*world);
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(960.0f);
        camera.SetClear(true, {0.08f, 0.1f, 0.12f, 1.0f});
        if (!HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error)) return;
        QNewResourceManager::Instance()->Init();
        auto record = std::make_shared<QUserData>();
        record->SetBackgroundId(1);
        record->SetLevel(17);
        QGameRuntime::Instance()->SetUserData(record);
        QGameRuntime::Instance()->AddLogicActive<QUserDataLogic>();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.SetActive(false);
        canvas.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
        canvas.AddComponent<engine::Canvas>();
        manager = &QUIRoot::Build(canvas);
        canvas.SetActive(true);
        for (int frame = 0; frame < 5; ++frame) world->RunFrame(kFrame);
    }

    QMainDialog* EnterHome() {
        manager->ClearDialogs();
        return dynamic_cast<QMainDialog*>(manager->PushDialog("home", "Main_Dialog"));
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void EnterHome(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.manager) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QMainDialog* home = stage.EnterHome();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!home) {
            state.SkipWithError("no home screen");
            return;
        }
        state.PauseTiming();
        for (int frame = 0; frame < 3; ++frame) stage.world->RunFrame(kFrame);
        state.ResumeTiming();
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples.empty() ? 0.0 : samples[samples.size() / 2];
}
BENCHMARK(EnterHome)->Unit(benchmark::kMillisecond)->Iterations(30);

void HomeFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.manager || !stage.EnterHome()) {
        state.SkipWithError(stage.error.empty() ? "no home screen" : stage.error.c_str());
        return;
    }
    // The panels' slide and the bar's first layout are over after a second.
    for (int frame = 0; frame < 60; ++frame) stage.world->RunFrame(kFrame);
    double cpu = 0.0;
    double processCpu = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        stage.world->RunFrame(kFrame);
        cpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
        processCpu += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        ++frames;
    }
    const double perFrame = frames > 0 ? 1000.0 / static_cast<double>(frames) : 0.0;
    state.counters["cpu_ms"] = cpu * perFrame;
    // With a software GL driver its rasterizer threads count here too.
    state.counters["process_cpu_ms"] = processCpu * perFrame;
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
