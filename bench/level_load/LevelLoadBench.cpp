// The pages of a normal level read at every level start, behind the loading screen: the "level"
// row, the level file out of bundle "levels" (opened afresh each time, as after the bundle cache
// let it go) and the record filled from it. The largest shipped level file is measured; while no
// levels ship, a stand-in of the largest board the format describes (9 x 30 cells, every layer
// filled with parameters, generators, targets and placements) is packed and measured instead.
// Budget: 5 ms at the 95th percentile.
#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/gametools/QGameTools.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/ui/resources/QNewResourceManager.h"
#include "packer/Packer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level file of the largest board, with something in every cell of every layer.
std::string StandInLevel() {
    const int width = 9, height = 30, cells = width * height;
    const char* layers[][2] = {
        {"OBJECT", "NORMAL_A"},       {"FOAM", "FOAM"}, {"WOOD", "WOOD"},    {"JELLY", "JELLY_L1"},
        {"LOCK_CHAIN", "LOCK_CHAIN"}, {"ICE", "ICE"},   {"BUBBLE", "BUBBLE"}};
    nlohmann::ordered_json level = {{"version", 5},       {"width", width}, {"height", height},
                                    {"mode", 1},          {"limit", 40},    {"subAreaWidth", width},
                                    {"subAreaHeight", 10}};
    level["subAreas"] = nlohmann::json::array();
    for (int area = 0; area < 3; ++area)
        level["subAreas"].push_back({{"basePoint", {{"x", 0}, {"y", area * 10}}}});
    for (const auto& [layer, element] : layers) {
        nlohmann::json names = nlohmann::json::array(), params = nlohmann::json::array();
        for (int i = 0; i < cells; ++i) {
            names.push_back(i % 7 == 3 ? "RANDOM" : element);
            params.push_back(std::to_string(1 + i % 3));
        }
        level["layers"].push_back({{"layer", layer}, {"elements", names}, {"eleParams", params}});
    }
    for (int x = 0; x < width; ++x) {
        level["genPositions"].push_back({{"x", x}, {"y", height - 1}, {"creator", 0}});
        level["prePlacedElement"].push_back({{"elements", {"NORMAL_B", "NORMAL_C", "NORMAL_D", "NORMAL_E"}}});
    }
    level["creators"].push_back(
        {{"elements", {{{"k", "NORMAL_A"}, {"v", 10}}, {{"k", "NORMAL_B"}, {"v", 10}}}}, {"creatorType", 0}});
    level["targets"] = {{{"name", "FOAM"}, {"count", cells}, {"autoCount", true}},
                        {{"name", "JELLY"}, {"count", cells}, {"autoCount", true}}};
    return level.dump(4);
}

struct Subject {
    int levelId = 0;
    std::string label;
};

// The level to measure, with bundle "levels" reachable through the resource manager.
Subject Prepare() {
    static engine::World world;
    world.MakeCurrent();
    base::Log::SetEnabled(false);
    QTableManager& tables = QTableManager::Instance();
    const fs::path shippedTable = fs::path(POMVALE_SOURCE_DIR) / "assets/tables/level.json";
    if (fs::exists(shippedTable)) {
        tables.FindTable("level")->LoadTable(ReadText(shippedTable));
        engine::AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR);
        QNewResourceManager::SetOpenerForTests({});
        QNewResourceManager::Instance()->Init();
        // The largest file decides.
        Subject largest;
        std::size_t largestSize = 0;
        for (const auto& row : tables.GetLevel().entries()) {
            const fs::path file =
                fs::path(POMVALE_SOURCE_DIR) / "assets/levels" / (row->LevelFile() + ".json");
            std::error_code error;
            const std::size_t size = fs::file_size(file, error);
            if (!error && size > largestSize) {
                largestSize = size;
                largest = {row->Id(),
                           row->LevelFile() + " (" + std::to_string(size / 1024) + " KB, shipped)"};
            }
        }
        if (largest.levelId != 0) return largest;
    }
    const fs::path root = fs::temp_directory_path() / ("pomvale-level-load-" + std::to_string(::getpid()));
    fs::create_directories(root / "assets/levels");
    const std::string text = StandInLevel();
    std::ofstream(root / "assets/levels/level_stand_in.json", std::ios::binary) << text;
    packer::Packer packer(packer::PackerOptions{root / "assets", root / "out", {}, {}});
    if (packer.Run() != 0) return {};
    tables.FindTable("level")->LoadTable(
        R"([{"id": 1, "note": "", "level_file": "level_stand_in", "fail_count": 0, "box_reward": 0, "win_rate": "0.5", "drop_fragment": 0}])");
    const fs::path bundle = root / "out/AssetBundles_android/levels.ab";
    QNewResourceManager::SetOpenerForTests(
        [bundle](std::string_view name) -> std::shared_ptr<engine::AssetBundle> {
            return name == "levels" ? engine::AssetBundle::Open(bundle, "levels") : nullptr;
        });
    QNewResourceManager::Instance()->Init();
    return {1, "9 x 30 stand-in (" + std::to_string(text.size() / 1024) + " KB): no levels shipped"};
}

void LoadLevelMapDatas(benchmark::State& state) {
    static const Subject subject = Prepare();
    if (subject.levelId == 0) {
        state.SkipWithError("no level to load");
        return;
    }
    QNewResourceManager& resources = *QNewResourceManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        resources.UnloadAssetBundle("levels", true);
        state.ResumeTiming();
        auto pages = QGameTools::LoadLevelMapDatas(subject.levelId);
        if (pages.size() != 1) state.SkipWithError("the level did not load");
        benchmark::DoNotOptimize(pages);
    }
    state.SetLabel(subject.label);
}

double Percentile95(const std::vector<double>& samples) {
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
}

// Many short runs, so that the 95th percentile is over level starts, not over averages of many.
BENCHMARK(LoadLevelMapDatas)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true);

}  // namespace
