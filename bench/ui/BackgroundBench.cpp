// What the home backgrounds cost: taking one 1080 x 1920 JPEG picture from its own bundle (bundle
// opened, bytes read, decoded, texture made; budget 40 ms, hidden by the loading screen's 0.45 s
// fade), and whether fifty rounds of taking and giving back the five shipped backgrounds leave
// anything behind once the picture pool's sweeps have run for 6 s: the live texture count must be
// back at its baseline and the resident memory within 4 MB of it.
//
// Textures go to the null render device, which counts them; without pixels on a device they keep
// their CPU copy, so each picture weighs its full 8 MB in the resident figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "base/Clocks.h"
#include "base/Log.h"
#include "base/ManualClock.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "game/core/tools/QGameTools.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/pictures/QRawImageManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// The big pictures of the shipped "backgrounds" rows.
constexpr std::array<const char*, 5> kBackgrounds = {"orchard", "lakeside", "windmill", "seaside", "forest"};
constexpr double kFrame = 0.02;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

struct Stage {
    engine::NullRenderDevice device;
    std::shared_ptr<base::ManualClock> wall =
        std::make_shared<base::ManualClock>(1'704'067'200LL * 1'000'000);
    std::shared_ptr<base::ManualClock> upTime = std::make_shared<base::ManualClock>(3'600LL * 1'000'000);
    engine::World world;
    QRawImageManager* pictures = nullptr;
    std::size_t peakTextures = 0;

    Stage() {
        base::Log::SetConsole(false);
        base::Clocks::Set(base::ClockKind::Wall, wall);
        base::Clocks::Set(base::ClockKind::UpTime, upTime);
        engine::RenderDevice::SetCurrent(&device);
        world.MakeCurrent();
        QNewResourceManager::Instance()->Init();
        pictures = QRawImageManager::Instance();
        pictures->Init();
    }

    // Frames of the game's clock, real time included, so that the once-a-second sweep runs.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            const auto micros = static_cast<std::int64_t>(kFrame * 1e6);
            wall->Advance(micros);
            upTime->Advance(micros);
            world.RunFrame(kFrame);
        }
    }

    // Takes a background as the game does; the key to give it back with, or nothing on a failure.
    std::optional<std::string> Take(const char* name) {
        std::optional<std::string> key;
        auto sprite = QGameTools::GetBackgroundSprite(name, key);
        benchmark::DoNotOptimize(sprite);
        if (!sprite || sprite->texture->Width() != 1080 || sprite->texture->Height() != 1920)
            return std::nullopt;
        return key;
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void BackgroundTake(benchmark::State& state) {
    Stage& stage = TheStage();
    for (auto _ : state) {
        std::optional<std::string> key = stage.Take("orchard");
        state.PauseTiming();
        if (!key) {
            state.SkipWithError("background/big/orchard has no 1080 x 1920 picture (run scripts/build)");
            break;
        }
        // Given back and swept out with its bundle, so that the next take starts cold again.
        CommonUtils::UnloadRawSprite(*key);
        for (int sweep = 0; sweep < QRawImageManager::delayTime; ++sweep) stage.pictures->SecondsUpdate();
        state.ResumeTiming();
    }
}
BENCHMARK(BackgroundTake)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One round: all five taken (one decode each), shown for a frame, all given back.
bool Cycle(Stage& stage) {
    std::array<std::string, kBackgrounds.size()> keys;
    for (std::size_t i = 0; i < kBackgrounds.size(); ++i) {
        std::optional<std::string> key = stage.Take(kBackgrounds[i]);
        if (!key) return false;
        keys[i] = *key;
    }
    stage.peakTextures = std::max(stage.peakTextures, stage.device.LiveTextures());
    stage.Run(kFrame);
    for (const std::string& key : keys) CommonUtils::UnloadRawSprite(key);
    return true;
}

void BackgroundCycles(benchmark::State& state) {
    Stage& stage = TheStage();
    // One round and its sweeps first, so that the baseline holds the decoder's and the pool's
    // one-time allocations.
    if (!Cycle(stage)) {
        state.SkipWithError("a shipped background has no 1080 x 1920 picture (run scripts/build)");
        return;
    }
    stage.Run(6.0);
    const std::size_t baseTextures = stage.device.LiveTextures();
    const int baseDecodes = stage.pictures->DecodeCount();
    const long baseResident = ResidentKilobytes();
    long peakResident = baseResident;
    for (auto _ : state) {
        for (int round = 0; round < 50; ++round) {
            if (!Cycle(stage)) {
                state.SkipWithError("a background failed to load");
                return;
            }
            peakResident = std::max(peakResident, ResidentKilobytes());
            // Every other round comes back within the pictures' count-down and reuses them; the
            // others come after they were freed and decode them again.
            stage.Run(round % 2 == 0 ? 0.5 : 6.0);
        }
    }
    stage.Run(6.0);
    const std::size_t textures = stage.device.LiveTextures();
    const long resident = ResidentKilobytes();
    const double growthMb = static_cast<double>(resident - baseResident) / 1024.0;
    state.counters["textures_base"] = static_cast<double>(baseTextures);
    state.counters["textures_after"] = static_cast<double>(textures);
    state.counters["rss_base_mb"] = static_cast<double>(baseResident) / 1024.0;
    state.counters["rss_peak_mb"] = static_cast<double>(peakResident) / 1024.0;
    state.counters["rss_growth_mb"] = growthMb;
    state.counters["textures_held"] = static_cast<double>(stage.peakTextures);
    state.counters["decodes"] = static_cast<double>(stage.pictures->DecodeCount() - baseDecodes);
    state.counters["pooled_after"] = static_cast<double>(stage.pictures->Pool().size());
    std::printf(
        "backgrounds: textures %zu at baseline, %zu while all five are held, %zu after 50 rounds and 6 s of "
        "sweeps; "
        "resident %.1f MB at baseline, %.1f MB after (%+.1f MB, budget 4 MB), peak %.1f MB\n",
        baseTextures, stage.peakTextures, textures, static_cast<double>(baseResident) / 1024.0,
        static_cast<double>(resident) / 1024.0, growthMb, static_cast<double>(peakResident) / 1024.0);
    if (textures != baseTextures) state.SkipWithError("textures were left behind");
    if (growthMb > 4.0) state.SkipWithError("resident memory grew by more than 4 MB");
}
BENCHMARK(BackgroundCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
