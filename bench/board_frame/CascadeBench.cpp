// What the busiest play frame costs on screen: the whole game (HUD, board, effects) on the 9 x 11
// cascade fixture at 540 x 960 offscreen with the 1080 x 1920 canvas, its moves scripted as a
// player would make them (colour + colour, then line + bomb, then the square special's plane and a
// shuffle, each as soon as it is due and the board waits). 600 frames of 1/60 s from the moment the
// board first waits; a frame is the world's update, drawing and presenting. Every 30th frame the
// same sorted draw list is handed to the device again 20 times alone: the floor under the frame.
//
// Counters: frame_ms (mean), p95_ms, floor_ms, mean_over_floor; per frame at its peak: quads,
// batches, live particles and tweens; moves_taken. Then, untimed, the board plays on (each time it
// waits, its first hint) until ten cascades have run, and rests; for the pool: cascades,
// fx_made_after_first (effect and view templates the pool had to make once the first cascade had
// settled; the label names them), fx_made_in_hint_cascades (those of them made once the script's
// cascades had settled) and fx_out (effects not back in the pool once the board rests at the end
// with its hint put away; the label names them).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BundleLookups.h"
#include "app/CommandLine.h"
#include "app/GameStartup.h"
#include "app/RunLevel.h"
#include "app/ScriptedMoves.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gui/RenderTextLayouter.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/headless/MovePicker.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 600;
constexpr int kFloorEvery = 30;
constexpr int kFloorRepeats = 20;
constexpr double kLongestStartup = 60.0;
constexpr double kLongestSettle = 30.0;
constexpr int kCascades = 10;
constexpr double kLongestCascades = 120.0;

// The window's device with a count of what each frame hands it.
class CountingDevice : public engine::RenderDevice {
public:
    explicit CountingDevice(engine::RenderDevice& inner) : inner_(inner) {}
    void* CreateTexture(const engine::Image& image, const std::string& name) override {
        return inner_.CreateTexture(image, name);
    }
    void UpdateTexture(void* handle, const engine::Image& image) override {
        inner_.UpdateTexture(handle, image);
    }
    void DestroyTexture(void* handle) override { inner_.DestroyTexture(handle); }
    bool HasPixels() const override { return inner_.HasPixels(); }
    void* CreateTargetTexture(int width, int height) override {
        return inner_.CreateTargetTexture(width, height);
    }
    glm::ivec2 OutputSize() const override { return inner_.OutputSize(); }
    void BeginFrame(const glm::vec4& clearColor) override {
        quads = 0;
        batches = 0;
        inner_.BeginFrame(clearColor);
    }
    void BeginTarget(engine::Texture& target, const glm::vec4& clearColor) override {
        inner_.BeginTarget(target, clearColor);
    }
    void Draw(const engine::DrawList& list, const glm::mat3& worldToPixels) override {
        for (const engine::DrawItem& item : list.Items()) quads += item.indexCount / 6;
        batches += static_cast<long>(list.Items().size());
        inner_.Draw(list, worldToPixels);
    }
    void EndTarget() override { inner_.EndTarget(); }
    void Present() override { inner_.Present(); }
    engine::Image ReadPixels() override { return inner_.ReadPixels(); }

    long quads = 0;
    long batches = 0;

private:
    engine::RenderDevice& inner_;
};

long LiveParticles(const engine::World& world) {
    long live = 0;
    for (const engine::GameObject* root : world.Roots())
        for (const engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>())
            live += static_cast<long>(system->ParticleCount());
    return live;
}

struct Game {
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<CountingDevice> device;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderSystem> render;
    std::optional<app::ScriptedPlay> script;
    std::map<std::string, int> made;  // templates the pool made, by name
    int scriptedCascades = 0;         // the script's swaps and taps
    std::string error;

    Game() {
        // The whole game's start-up runs once per process: after the board-only stages have made
        // their world it cannot start again beside them.
        if (engine::World::HasCurrent()) {
            error = "the cascade runs in a process of its own: --benchmark_filter=Cascade";
            return;
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        base::Log::SetConsole(false);
        engine::AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR);
        engine::sdl::SdlWindow::Options options;
        options.size = {540, 960};
        window = engine::sdl::SdlWindow::Open(options);
        if (!window) {
            error = "no offscreen window";
            return;
        }
        device = std::make_unique<CountingDevice>(window->Device());
        engine::RenderDevice::SetCurrent(device.get());
        engine::RenderTextLayouter::InstallShared();
        app::InstallBundleLookups();
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        engine::Input::Reset();
        engine::Input::Attach(*world);
        engine::AudioSystem::Start(engine::AudioSystem::Backend::Mixer);
        engine::AudioSystem::Attach(*world);
        render = std::make_unique<engine::RenderSystem>(*device);
        render->Attach(*world);
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(960.0f);
        camera.SetClear(true, {0.08f, 0.1f, 0.12f, 1.0f});
        engine::SceneManager::KeepAcrossLoads(camera.Owner());

        std::vector<app::ScriptedMove> moves;
        if (!app::LoadScriptedMoves(POMVALE_SOURCE_DIR "/tests/fixtures/cascade_9x11.moves", moves, error))
            return;
        scriptedCascades =
            static_cast<int>(std::count_if(moves.begin(), moves.end(), [](const app::ScriptedMove& m) {
                return m.kind != app::ScriptedMove::Kind::Shuffle;
            }));
        script.emplace(std::move(moves));
        app::SetLevelRunFile(POMVALE_SOURCE_DIR "/tests/fixtures/cascade_9x11.json");
        if (!app::UseLevelRunRecord()) {
            error = "no temporary folder for the record";
            return;
        }
        // The game's scenes and start-up options register with the command line, as for `run`.
        app::CommandLine commands;
        commands.Register([](CLI::App& root) { root.add_subcommand("bench", "The board frame benchmark"); });
        char program[] = "board_frame";
        char bench[] = "bench";
        char* argv[] = {program, bench, nullptr};
        if (commands.Run(2, argv) != 0) {
            error = "the command line did not take the bench";
            return;
        }
        base::Random::Shared().Seed(0);
        app::InstallDefaultServices("en");
        if (!app::ShowScreen("Main")) {
            error = "no main screen";
            return;
        }
        // The pool's templates come from the bundle as they always do, counted by name.
        QMatch3::QEraseElementPool* pool = QMatch3::QEraseElementPool::Instance();
        pool->SetLoader([this, pool](const std::string& name) -> engine::GameObject* {
            ++made[name];
            QNewResourceManager* resources = QNewResourceManager::Instance();
            return resources ? resources->LoadFromAssetBundle(QMatch3::QEraseElementPool::kBundle, name, true,
                                                              &pool->Owner())
                             : nullptr;
        });
        for (double elapsed = 0.0; !script->Ready(); elapsed += kFrame) {
            if (elapsed > kLongestStartup) {
                error = "the board never waited for the player";
                return;
            }
            Frame();
        }
    }

    double Now() const { return world->GetTime().TimeSinceStart(); }
    // The board's first hint as a move, once the board waits for the player; none before.
    std::optional<app::ScriptedMove> HintMove() const {
        QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
        QMatch3::QEraseMapController* controller = manager ? manager->eraseController() : nullptr;
        QEraseFlow* flow = controller ? controller->eraseFlow() : nullptr;
        if (!flow || !controller->eraseMap() || !controller->isWaitingForInput() ||
            !controller->canOperate() || flow->timeline().AllSegmentCount() > 1)
            return std::nullopt;
        const auto hints = controller->eraseMap()->GetAllHintMoves();
        if (hints.empty()) return std::nullopt;
        const HeadlessMove picked = MovePicker::FromHint(*hints.front());
        app::ScriptedMove move;
        move.kind = picked.kind == HeadlessMove::Kind::Tap ? app::ScriptedMove::Kind::Tap
                                                           : app::ScriptedMove::Kind::Swap;
        move.from = picked.from;
        move.to = picked.to;
        return move;
    }
    void Frame() {
        script->Step(Now());
        world->RunFrame(kFrame);
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

void Cascade(benchmark::State& state) {
    Game& game = TheGame();
    if (!game.script || !game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    double floorSeconds = 0.0;
    int floorDraws = 0;
    double floorFrameSeconds = 0.0;
    long peakQuads = 0, peakBatches = 0, peakParticles = 0, peakTweens = 0;
    std::optional<std::map<std::string, int>> madeAtFirstRest;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = Clock::now();
            game.Frame();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            frames.push_back(seconds);
            state.PauseTiming();
            peakQuads = std::max(peakQuads, game.device->quads);
            peakBatches = std::max(peakBatches, game.device->batches);
            peakTweens =
                std::max(peakTweens, static_cast<long>(engine::TweenManager::Instance().LiveCount()));
            if (frame % kFloorEvery == 0) {
                peakParticles = std::max(peakParticles, LiveParticles(*game.world));
                const auto floorStart = Clock::now();
                for (int repeat = 0; repeat < kFloorRepeats; ++repeat) game.render->RedrawLastFrame();
                floorSeconds += std::chrono::duration<double>(Clock::now() - floorStart).count();
                floorDraws += kFloorRepeats;
                floorFrameSeconds += seconds * kFloorRepeats;
            }
            // The first cascade has settled when the second move is taken.
            if (!madeAtFirstRest && game.script->Played() >= 2) madeAtFirstRest = game.made;
            state.ResumeTiming();
        }
    }
    // Let the board come to rest (the script's last moves included), then count what is not back.
    for (double elapsed = 0.0; elapsed < kLongestSettle && !game.script->Finished(); elapsed += kFrame)
        game.Frame();
    // Cascades after the script's: the board's first hint each time it waits.
    int cascades = game.script->Finished() ? game.scriptedCascades : 0;
    std::optional<std::map<std::string, int>> madeAtScriptRest;
    for (double elapsed = 0.0; cascades > 0 && cascades < kCascades && elapsed < kLongestCascades;
         elapsed += kFrame) {
        if (const std::optional<app::ScriptedMove> move = game.HintMove()) {
            if (!madeAtScriptRest) madeAtScriptRest = game.made;
            app::ScriptedPlay one({*move});
            one.Step(game.Now());
            if (one.Finished()) ++cascades;
        }
        game.Frame();
    }
    for (int frame = 0; frame < 600; ++frame) game.Frame();
    // The idle hint the resting board shows holds its outlines; put it away before counting.
    if (QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing())
        if (QMatch3::QEraseMapController* controller = manager->eraseController())
            controller->HideHintEffect();
    game.Frame();
    QMatch3::QEraseElementPool* pool = QMatch3::QEraseElementPool::Instance();
    long madeAfterFirst = 0;
    long madeInHintCascades = 0;
    std::string hintNames;
    long out = 0;
    std::string outNames;
    std::string lateNames;
    for (const auto& [name, count] : game.made) {
        if (madeAtFirstRest && count > (*madeAtFirstRest)[name]) {
            madeAfterFirst += count - (*madeAtFirstRest)[name];
            lateNames += " " + name + "x" + std::to_string(count - (*madeAtFirstRest)[name]);
        }
        if (madeAtScriptRest && count > (*madeAtScriptRest)[name]) {
            madeInHintCascades += count - (*madeAtScriptRest)[name];
            hintNames += " " + name + "x" + std::to_string(count - (*madeAtScriptRest)[name]);
        }
        const long idle = static_cast<long>(pool->IdleFx(name));
        if (pool->IdleViews(name) > 0 || idle >= count) continue;
        // An effect template is one the pool hands out as an effect: some are idle, or none are
        // views; element views live on the board and are not counted.
        if (idle == 0 && name.rfind("fx", 0) != 0 && name.rfind("Fx", 0) != 0 && name.rfind("FX", 0) != 0)
            continue;
        out += count - idle;
        outNames += (outNames.empty() ? "" : " ") + name + "x" + std::to_string(count - idle);
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    double total = 0.0;
    for (double seconds : frames) total += seconds;
    const double mean = frames.empty() ? 0.0 : total / static_cast<double>(frames.size());
    const double floor = floorDraws > 0 ? floorSeconds / floorDraws : 0.0;
    state.counters["frame_ms"] = mean * 1000.0;
    state.counters["p95_ms"] = sorted.empty() ? 0.0 : sorted[sorted.size() * 95 / 100] * 1000.0;
    state.counters["floor_ms"] = floor * 1000.0;
    // The sampled frames against their own floor, and the mean frame against the mean floor.
    state.counters["sampled_over_floor"] = floorSeconds > 0.0 ? floorFrameSeconds / floorSeconds : 0.0;
    state.counters["mean_over_floor"] = floor > 0.0 ? mean / floor : 0.0;
    state.counters["peak_quads"] = static_cast<double>(peakQuads);
    state.counters["peak_batches"] = static_cast<double>(peakBatches);
    state.counters["peak_particles"] = static_cast<double>(peakParticles);
    state.counters["peak_tweens"] = static_cast<double>(peakTweens);
    state.counters["moves_taken"] = static_cast<double>(game.script->Played());
    state.counters["cascades"] = static_cast<double>(cascades);
    state.counters["fx_made_after_first"] = static_cast<double>(madeAfterFirst);
    state.counters["fx_made_in_hint_cascades"] = static_cast<double>(madeInHintCascades);
    state.counters["fx_out"] = static_cast<double>(out);
    std::string label = outNames.empty() ? "every effect back" : "out: " + outNames;
    if (!lateNames.empty()) label += "; made after the first cascade:" + lateNames;
    if (!hintNames.empty()) label += "; of them in the hint cascades:" + hintNames;
    state.SetLabel(label);
}
BENCHMARK(Cascade)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
