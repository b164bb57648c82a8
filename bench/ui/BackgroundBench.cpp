// What the home backgrounds cost: taking one 1080 x 1920 JPEG picture from its own bundle (bundle
// opened, bytes read, decoded, texture made; budget 40 ms, hidden by the loading screen's 0.45 s
// fade), and whether fifty rounds of taking and giving back the first five shipped backgrounds leave
// anything behind once the picture pool's sweeps have run for 6 s: the live texture count must be
// back at its baseline and the resident memory within 4 MB of it. Beside it, the music: after
// switching between the five tracks, only the playing track and the one fading out may stay
// decoded.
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
#include <vector>

#include "base/Clocks.h"
#include "base/Log.h"
#include "base/ManualClock.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/gametools/QGameTools.h"
#include "game/ui/audio/QAudioManager.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/pictures/QRawImageManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// The big pictures of the first five "backgrounds" rows.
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
    std::unique_ptr<QAudioManager> audio;

    Stage() {
        base::Log::SetConsole(false);
        base::Clocks::Set(base::ClockKind::Wall, wall);
        base::Clocks::Set(base::ClockKind::UpTime, upTime);
        engine::RenderDevice::SetCurrent(&device);
        world.MakeCurrent();
        engine::TweenManager::Instance().Attach(world);
        engine::AudioSystem::StartWith(engine::CreateNullAudioBackend());
        engine::AudioSystem::Attach(world);
        QNewResourceManager::Instance()->Init();
        pictures = QRawImageManager::Instance();
        pictures->Init();
        // The audio rows come from the packed tables, as in the game.
        QTableManager::Instance().SetSources(
            {[](std::string_view name) -> std::optional<std::string> {
                 auto text =
                     QNewResourceManager::Instance()->LoadFromAssetBundle<engine::TextAsset>("tables", name);
                 if (!text) return std::nullopt;
                 return std::string(text->Text());
             },
             [] { return std::string("EN"); }});
        QTableManager::Instance().LoadOneTable("audio");
        audio = std::make_unique<QAudioManager>(engine::GameObject::Create("audio root").GetTransform());
    }
    ~Stage() {
        audio.reset();
        engine::AudioSystem::Shutdown();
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

// The music tracks of the "audio" rows, switched as the game does between home and levels: the
// old track fades out over a second while the new one plays.
constexpr std::array<const char*, 5> kTracks = {"music_home_1", "music_level_1", "music_home_2",
                                                "music_level_2", "music_level_3"};

void MusicSwitches(benchmark::State& state) {
    Stage& stage = TheStage();
    std::vector<std::weak_ptr<const engine::AudioClip>> seen;
    // Distinct clips still alive anywhere (a track played twice is one clip while it lives).
    auto decoded = [&] {
        std::vector<const engine::AudioClip*> alive;
        for (const auto& weak : seen) {
            if (auto clip = weak.lock();
                clip && std::find(alive.begin(), alive.end(), clip.get()) == alive.end())
                alive.push_back(clip.get());
        }
        return alive.size();
    };
    std::size_t mostWhileSwitching = 0;
    for (auto _ : state) {
        for (int round = 0; round < 50; ++round) {
            stage.audio->StopMusic();
            stage.audio->PlayMusics({kTracks[static_cast<std::size_t>(round) % kTracks.size()]});
            const auto* playing = stage.audio->PlayingMusic();
            if (!playing || playing->empty() || !(*playing)[0] || !(*playing)[0]->Clip()) {
                state.SkipWithError("a music track is missing (run scripts/build)");
                return;
            }
            seen.emplace_back((*playing)[0]->Clip());
            // Half a second into the new track, the old one is still fading; a track lasts 1.5 s.
            stage.Run(0.5);
            mostWhileSwitching = std::max(mostWhileSwitching, decoded());
            stage.Run(1.0);
        }
    }
    stage.Run(2.0);
    const std::size_t settled = decoded();
    state.counters["tracks_decoded_switching"] = static_cast<double>(mostWhileSwitching);
    state.counters["tracks_decoded_after"] = static_cast<double>(settled);
    std::printf(
        "music: at most %zu track(s) decoded while switching (playing plus fading: 2), %zu once settled\n",
        mostWhileSwitching, settled);
    if (mostWhileSwitching > 2 || settled > 1)
        state.SkipWithError("music tracks stay decoded after they stopped");
}
BENCHMARK(MusicSwitches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
