// What a busy board frame costs on screen: level 12's board as a play builds it (its template,
// floor, pieces and blurred background) at 540 x 960 offscreen with the 1080 x 1920 canvas.
//
// Refill: every piece of the board comes down again from above its column's top cell, as after
// a board-wide clear: a GENERATE drop at the top and a fall to its own cell, with the fade-in
// above the generator and the bounce at the end; meanwhile a bomb's blast in the middle of the
// board pushes the 40 pieces nearest to it, each as the bomb's push would (outward, weaker and
// later with distance). An iteration is the whole refill at 1/60 s a
// frame; "frame_ms" is its mean frame, drawing and presenting included, "floor_ms" the mean of the
// same frames' sorted draw lists handed to the device again alone, and "steady_allocs" the
// allocations of 60 frames once everything has landed.
// FullFillMap: the board's views rebuilt from the pool once it holds them (ReFillElements, which
// gives every view back and takes it again); "new_objects" counts what the pool had to make.
// Settled and OpenBundles: see above each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/BundleLookups.h"
#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementRigidBody.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/ui/resources/QNewResourceManager.h"

// Every allocation of the program is counted, so that a steady frame can show it makes none.
std::atomic<long> gAllocations{0};

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevel = 12;
constexpr int kPushed = 40;
// The bomb's push: its reach in cells, its force per cell of reach left, and its spread in seconds.
constexpr float kPushRange = 5.0f;
constexpr float kPushForce = 80.0f;
constexpr float kPushSpread = 0.5f;

struct Stage {
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderSystem> render;
    std::shared_ptr<QEraseMap> map;
    QMatch3::QEraseMapBoard* board = nullptr;
    std::string error;

    Stage() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        base::Log::SetConsole(false);
        engine::sdl::SdlWindow::Options options;
        options.size = {540, 960};
        window = engine::sdl::SdlWindow::Open(options);
        if (!window) {
            error = "no offscreen window";
            return;
        }
        engine::RenderDevice::SetCurrent(&window->Device());
        app::InstallBundleLookups();
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        render = std::make_unique<engine::RenderSystem>(window->Device());
        render->Attach(*world);
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(960.0f);
        camera.SetClear(true, {0.08f, 0.1f, 0.12f, 1.0f});
        if (!HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error)) return;
        auto level = HeadlessLevels::Load(std::to_string(kLevel), error);
        if (!level || level->pages.empty()) return;
        QNewResourceManager::Instance()->Init();
        QMatch3::QEraseManager::Init();
        // The play's start: the pool takes the level's views over frames, then the board is built.
        bool preloaded = false;
        QMatch3::QEraseElementPool::Instance()->Preload(level->pages.back(),
                                                        [&preloaded] { preloaded = true; });
        for (int frame = 0; frame < 600 && !preloaded; ++frame) world->RunFrame(kFrame);
        auto page = std::make_shared<const QEraseMapData>(level->pages.back());
        map = std::make_shared<QEraseMap>(level->pages.back(),
                                          std::make_shared<QEraseMapExtraData>(page, kLevel, true), true);
        board = QMatch3::QEraseManager::Instance()->LoadMapBoard<QMatch3::QEraseMapBoard>();
        if (!board) {
            error = "no board template";
            return;
        }
        board->InitMap({map});
        board->FullFillMap({map});
        board->FixBoardIntoWorldRect({-510.0f, -700.0f, 0.0f}, {510.0f, 620.0f, 0.0f});
        board->SetBackground(1);
        if (board->dropDriver()) board->dropDriver()->Init(map, board);
        for (int frame = 0; frame < 10; ++frame) world->RunFrame(kFrame);
    }

    // Every piece falls again from above the top row to its own cell.
    int QueueRefill() {
        int pieces = 0;
        const int top = map->height() - 1;
        for (int x = 0; x < map->width(); ++x) {
            for (int y = 0; y < map->height(); ++y) {
                QEraseCell* cell = map->GetCell(x, y);
                QEraseElement* piece = cell ? cell->GetDropControlElement() : nullptr;
                if (!piece || !piece->view) continue;
                QDropInfo& drop = piece->dropInfo();
                drop.Clear();
                drop.AddDrop({x, top}, {x, top}, 0, QEraseDropType::GENERATE);
                for (int from = top; from > y; --from)
                    drop.AddDrop({x, from}, {x, from - 1}, 0, QEraseDropType::NORMAL);
                ++pieces;
            }
        }
        return pieces;
    }

    // The blast at the board's middle cell pushes the pieces nearest to it; the number pushed.
    int QueuePush() {
        const int cx = map->width() / 2;
        const int cy = map->height() / 2;
        struct Near {
            float distance;
            int x, y;
        };
        std::vector<Near> cells;
        for (int x = 0; x < map->width(); ++x)
            for (int y = 0; y < map->height(); ++y)
                if (x != cx || y != cy)
                    cells.push_back(
                        {std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy)), x, y});
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Near& a, const Near& b) { return a.distance < b.distance; });
        int pushed = 0;
        for (const Near& cell : cells) {
            if (pushed == kPushed) break;
            QEraseCell* at = map->GetCell(cell.x, cell.y);
            QEraseElement* piece = at ? at->GetDropControlElement() : nullptr;
            auto* view = piece ? dynamic_cast<QMatch3::QEraseElementView*>(piece->view) : nullptr;
            QMatch3::QEraseElementRigidBody* body = view ? view->body() : nullptr;
            if (!body) continue;
            const glm::vec2 direction =
                glm::vec2(static_cast<float>(cell.x - cx), static_cast<float>(cell.y - cy)) / cell.distance;
            body->AddForce(direction * (std::max(0.0f, kPushRange - cell.distance) * kPushForce),
                           kPushSpread * cell.distance / kPushRange);
            ++pushed;
        }
        return pushed;
    }

    bool AnyMove() const {
        for (int x = 0; x < map->width(); ++x)
            for (int y = 0; y < map->height(); ++y)
                if (QEraseCell* cell = map->GetCell(x, y))
                    if (QEraseElement* piece = cell->GetDropControlElement();
                        piece && piece->dropInfo().hasMove())
                        return true;
        return false;
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void Refill(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.board) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    double seconds = 0.0;
    double floorSeconds = 0.0;
    long frames = 0;
    long steadyAllocations = 0;
    int pieces = 0;
    int pushed = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        pieces = stage.QueueRefill();
        pushed = stage.QueuePush();
        state.ResumeTiming();
        // The refill runs until every piece has landed, then a few frames for the last bounces.
        int settle = 0;
        for (int frame = 0; frame < 1200 && settle < 20; ++frame) {
            const auto start = Clock::now();
            stage.world->RunFrame(kFrame);
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
            ++frames;
            state.PauseTiming();
            const auto floorStart = Clock::now();
            stage.render->RedrawLastFrame();
            floorSeconds += std::chrono::duration<double>(Clock::now() - floorStart).count();
            state.ResumeTiming();
            if (!stage.AnyMove()) ++settle;
        }
        state.PauseTiming();
        const long before = gAllocations.load();
        for (int frame = 0; frame < 60; ++frame) stage.world->RunFrame(kFrame);
        steadyAllocations += gAllocations.load() - before;
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pieces"] = pieces;
    state.counters["pushed"] = pushed;
    state.counters["frames_per_refill"] = static_cast<double>(frames) / iterations;
    state.counters["frame_ms"] = frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0.0;
    state.counters["floor_ms"] = frames > 0 ? floorSeconds * 1000.0 / static_cast<double>(frames) : 0.0;
    state.counters["steady_allocs"] = static_cast<double>(steadyAllocations) / iterations;
}
BENCHMARK(Refill)->Unit(benchmark::kMillisecond)->Iterations(5);

void FullFillMap(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.board) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    stage.board->ReFillElements(*stage.map);  // the pool holds every view from here on
    const std::size_t before = stage.world->ObjectCount();
    const auto start = std::chrono::steady_clock::now();
    long rounds = 0;
    for (auto _ : state) {
        stage.board->ReFillElements(*stage.map);
        ++rounds;
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["rebuild_ms"] = rounds > 0 ? total * 1000.0 / static_cast<double>(rounds) : 0.0;
    state.counters["new_objects"] =
        static_cast<double>(stage.world->ObjectCount()) - static_cast<double>(before);
}
BENCHMARK(FullFillMap)->Unit(benchmark::kMillisecond);

// Settled: the board at rest, nothing moving; "batches" is the device's draw calls for the frame.
void Settled(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.board) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    for (int frame = 0; frame < 60 && stage.AnyMove(); ++frame) stage.world->RunFrame(kFrame);
    for (int frame = 0; frame < 30; ++frame) stage.world->RunFrame(kFrame);
    for (auto _ : state) stage.world->RunFrame(kFrame);
    state.counters["batches"] = static_cast<double>(stage.window->Device().LastFrameBatches());
}
BENCHMARK(Settled)->Unit(benchmark::kMillisecond);

// OpenBundles: a level's start from closed bundles: "match3atlas" (with the element atlas),
// "match3" and "match3ui" opened, then the pool's preload of level 12 over its frames, each frame
// drawn. Between repetitions the three bundles are forced out and the idle views destroyed; the
// board's own views keep what they use, as the previous play's would not.
void OpenBundles(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.board) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    std::string error;
    auto level = HeadlessLevels::Load(std::to_string(kLevel), error);
    if (!level || level->pages.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    static constexpr const char* kBundles[] = {QMatch3::QEraseManager::kAtlasBundle, "match3", "match3ui"};
    QNewResourceManager* resources = QNewResourceManager::Instance();
    QMatch3::QEraseElementPool* pool = QMatch3::QEraseElementPool::Instance();
    using Clock = std::chrono::steady_clock;
    double openSeconds = 0.0;
    long preloadFrames = 0;
    for (auto _ : state) {
        for (const char* bundle : kBundles) resources->UnloadAssetBundle(bundle, true);
        pool->Clear();
        stage.world->RunFrame(kFrame);  // the idle views go at the frame's end
        const auto start = Clock::now();
        for (const char* bundle : kBundles) resources->GetAssetBundle(bundle);
        resources->LoadFromAssetBundle<engine::SpriteAtlas>(QMatch3::QEraseManager::kAtlasBundle,
                                                            QMatch3::QEraseManager::kAtlasName);
        const auto opened = Clock::now();
        bool preloaded = false;
        pool->Preload(level->pages.back(), [&preloaded] { preloaded = true; });
        int frames = 0;
        for (; frames < 600 && !preloaded; ++frames) stage.world->RunFrame(kFrame);
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        openSeconds += std::chrono::duration<double>(opened - start).count();
        preloadFrames += frames;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["open_ms"] = openSeconds * 1000.0 / iterations;
    state.counters["preload_frames"] = static_cast<double>(preloadFrames) / iterations;
}
BENCHMARK(OpenBundles)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
