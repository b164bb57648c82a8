// Every shipped level read from its text and built into a board, as the bot and the level checker
// do before each play: all sixty together must stay within 100 ms.

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The level texts in name order, read once; the element table as shipped.
const std::vector<std::string>& LevelTexts() {
    static std::vector<std::string> texts = [] {
        const fs::path source = POMVALE_SOURCE_DIR;
        QTableManager::Instance().FindTable("m3_element")->LoadTable(ReadText(source / "assets/tables/m3_element.json"));
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(source / "assets/levels")) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<std::string> out;
        for (const auto& file : files) out.push_back(ReadText(file));
        return out;
    }();
    return texts;
}

void BM_LoadAndBuildAllLevels(benchmark::State& state) {
    const auto& texts = LevelTexts();
    QEraseCurrentPlay::Set(nullptr);
    int seed = 1;
    for (auto _ : state) {
        QEraseRandom::SetSeed(seed++);
        for (const auto& text : texts) {
            auto record = std::make_shared<const QEraseMapData>(QEraseMapData::FromJsonText(text));
            auto extra = std::make_shared<QEraseMapExtraData>(record, 1, true);
            QEraseMap map(*record, extra, true);
            benchmark::DoNotOptimize(map.width());
        }
    }
    state.counters["levels"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_LoadAndBuildAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
