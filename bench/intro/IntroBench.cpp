// What the tutorial costs, offscreen at 1080 x 1920 with the packed bundles: loading every
// tutorial template as the tutorial does when it starts (budget 15 ms), and a frame of the dark
// mask with seven holes, six board areas and one UI element (budget 0.3 ms beyond an empty frame,
// drawn in one pass: `mask_batches` counts the draw calls the mask adds). Beside it, the same
// full-screen layer without holes, which is what any darkening costs on the device: the holes'
// own cost is the difference. Each is given twice: in wall time, which here includes the software
// rasteriser filling the screen's pixels, and in the game thread's own CPU time (`*_cpu_*`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../BenchClock.h"
#include "app/BundleLookups.h"
#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/anim/TweenManager.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "game/core/types/IntroName.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroMask.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A mask over a board of 128-unit cells whose cell (0, 0) has its centre at (-450, -500).
class GridMask : public QIntroMask {
public:
    glm::vec3 Coordinate2WorldPos(glm::vec2 cell) const override {
        return {cell.x * 128.0f - 450.0f, cell.y * 128.0f - 500.0f, 0.0f};
    }
};

struct Stage {
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderSystem> render;
    engine::GameObject* canvas = nullptr;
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
        camera.SetClear(true, {0.3f, 0.5f, 0.3f, 1.0f});
        if (!HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error)) return;
        QNewResourceManager::Instance()->Init();
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
        canvas->AddComponent<engine::Canvas>();
        for (int frame = 0; frame < 5; ++frame) world->RunFrame(kFrame);
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

double Millis(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Every tutorial the game names, loaded from the built-in bundle as the tutorial loads them.
void LoadEveryTutorialTemplate(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.canvas) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    std::vector<double> samples;
    int loaded = 0, steps = 0;
    for (auto _ : state) {
        auto& root = engine::GameObject::Create("IntroRoot");
        loaded = steps = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const auto& entry : base::EnumTableOf<IntroName>().Entries()) {
            const std::string path = "Prefabs/Intro/" + std::string(entry.name);
            engine::GameObject* copy = QNewResourceManager::Instance()->LoadFromResource(path, true, &root);
            if (!copy) continue;
            ++loaded;
            steps += static_cast<int>(copy->GetComponentsInChildren<QIntroBase>(true).size());
        }
        samples.push_back(Millis(start));
        state.PauseTiming();
        stage.world->DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.counters["first_ms"] = samples.empty() ? 0.0 : samples.front();
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples.empty() ? 0.0 : samples[samples.size() / 2];
    state.counters["tutorials"] = loaded;
    state.counters["steps"] = steps;
}
BENCHMARK(LoadEveryTutorialTemplate)->Unit(benchmark::kMillisecond)->Iterations(30);

// Median milliseconds of `frames` frames: wall time, and the game thread's own CPU time (the
// software rasteriser fills pixels on threads of its own, as a GPU would).
struct FrameTimes {
    double wall = 0.0;
    double cpu = 0.0;
};
FrameTimes MedianFrame(engine::World& world, int frames) {
    std::vector<double> walls, cpus;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::ThreadCpuSeconds();
        world.RunFrame(kFrame);
        cpus.push_back((bench::ThreadCpuSeconds() - cpuStart) * 1000.0);
        walls.push_back(Millis(start));
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

void OverlayWithSevenHoles(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.canvas) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    engine::World& world = *stage.world;
    const FrameTimes empty = MedianFrame(world, 200);
    const std::size_t emptyBatches = stage.window->Device().LastFrameBatches();

    auto& maskObject = engine::GameObject::Create("mask", stage.canvas);
    auto& rect = maskObject.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& image = maskObject.AddComponent<engine::UiImage>();
    image.SetColor({0.08f, 0.05f, 0.02f, 0.5f});
    // The same full-screen layer without holes: what any darkening costs on this device.
    world.RunFrame(kFrame);
    const FrameTimes plain = MedianFrame(world, 200);
    auto& mask = maskObject.AddComponent<GridMask>();
    auto& button = engine::GameObject::Create("button", stage.canvas);
    auto& buttonRect = button.AddComponent<engine::RectTransform>();
    buttonRect.SetSizeDelta({300.0f, 160.0f});
    buttonRect.SetAnchoredPosition({0.0f, 700.0f});
    buttonRect.ApplyTree();
    mask.SetHighLightCoordList(std::vector<glm::vec4>{
        {1, 1, 2, 1}, {4, 1, 1, 3}, {6, 2, 1, 1}, {2, 4, 3, 1}, {0, 6, 1, 2}, {5, 6, 2, 2}});
    mask.SetMaskTransform(&buttonRect);
    world.RunFrame(kFrame);

    engine::UiMesh mesh;
    FrameTimes overlay;
    for (auto _ : state) {
        overlay = MedianFrame(world, 200);
        state.SetIterationTime(overlay.wall / 1000.0);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) stage.canvas->GetComponent<engine::Canvas>()->BuildMesh(mesh);
    state.counters["mesh_build_ms"] = Millis(start) / 1000.0;
    state.counters["holes"] = static_cast<double>(mask.RectList().size());
    state.counters["quads"] = static_cast<double>(mesh.Vertices().size() / 4);
    state.counters["empty_frame_ms"] = empty.wall;
    state.counters["overlay_frame_ms"] = overlay.wall;
    state.counters["plain_layer_frame_ms"] = plain.wall;
    state.counters["overlay_cost_ms"] = overlay.wall - empty.wall;
    state.counters["holes_cost_ms"] = overlay.wall - plain.wall;
    state.counters["overlay_cpu_cost_ms"] = overlay.cpu - empty.cpu;
    state.counters["holes_cpu_cost_ms"] = overlay.cpu - plain.cpu;
    state.counters["mask_batches"] =
        static_cast<double>(stage.window->Device().LastFrameBatches()) - static_cast<double>(emptyBatches);
    stage.world->DestroyImmediate(maskObject);
    stage.world->DestroyImmediate(button);
}
BENCHMARK(OverlayWithSevenHoles)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
