// Parse and fill of the shipped tables: each start-up task loads one table inside one frame of the
// loading dialog, so the largest table must stay well inside a frame and all of them together short.
#include "base/Log.h"
#include "game/config/QTableManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string>& ShippedTexts() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> out;
        fs::path dir = fs::path(POMVALE_SOURCE_DIR) / "assets" / "tables";
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            out[entry.path().stem().string()] = text.str();
        }
        return out;
    }();
    return texts;
}

QTableManager& Manager() {
    static QTableManager manager;
    static bool ready = [] {
        manager.SetSources({[](std::string_view name) -> std::optional<std::string> {
                                auto found = ShippedTexts().find(std::string(name));
                                if (found == ShippedTexts().end()) return std::nullopt;
                                return found->second;
                            },
                            [] { return std::string("EN"); }});
        base::Log::SetEnabled(false);  // missing tables would log on every iteration
        return true;
    }();
    (void)ready;
    return manager;
}

void AllShippedTables(benchmark::State& state) {
    auto& manager = Manager();
    for (auto _ : state)
        for (const auto& entry : manager.Tables()) manager.LoadOneTable(entry.key);
}
BENCHMARK(AllShippedTables)->Unit(benchmark::kMillisecond);

void OneTable(benchmark::State& state, std::string key) {
    auto& manager = Manager();
    for (auto _ : state) manager.LoadOneTable(key);
    state.SetLabel(std::to_string(manager.FindTable(key)->RowCount()) + " rows");
}
BENCHMARK_CAPTURE(OneTable, game_config, std::string("game_config"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneTable, item, std::string("item"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneTable, m3_goal, std::string("m3_goal"))->Unit(benchmark::kMicrosecond);

}  // namespace
