// Opening bundle "common" of the packed build, as the game does first thing at start-up. Each
// iteration starts from a fresh data folder, so the manifest is read again every time.
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void OpenCommonBundle(benchmark::State& state) {
    const auto folder = engine::AssetLibrary::DataFolder();
    for (auto _ : state) {
        engine::AssetLibrary::SetDataFolder(folder);
        auto common = engine::AssetLibrary::OpenBundle("common");
        if (!common) {
            state.SkipWithError("no bundle common: run scripts/build, which packs the assets");
            break;
        }
        benchmark::DoNotOptimize(common->Assets().size());
    }
}
BENCHMARK(OpenCommonBundle)->Unit(benchmark::kMillisecond);

// Opening it and making its sprite atlas, which the first dialog needs.
void OpenCommonBundleAndLoadItsAtlas(benchmark::State& state) {
    const auto folder = engine::AssetLibrary::DataFolder();
    for (auto _ : state) {
        engine::AssetLibrary::SetDataFolder(folder);
        auto common = engine::AssetLibrary::OpenBundle("common");
        auto atlas = common ? common->LoadAtlas("ui") : nullptr;
        if (!atlas) {
            state.SkipWithError("no atlas ui in bundle common");
            break;
        }
        benchmark::DoNotOptimize(atlas->sprites.size());
    }
}
BENCHMARK(OpenCommonBundleAndLoadItsAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
