// The device save of a well-used player record (about 75 KB of pretty text): the document, its
// text and the scrambler must stay at or under 1.5 ms, and the whole save, the atomic write with
// its flushes included, must fit in a frame when it runs every frame. Median and p99 come from
// the repetitions.
#include "base/Preferences.h"
#include "game/playerdata/EventData.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/QUserOtherItemData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"
#include "game/playerdata/SaveTextCodec.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

QUserData& PaddedRecord() {
    static QUserData* record = [] {
        playerdata::Environment().clientId = [] { return std::string("bench"); };
        auto* made = new QUserData();
        for (int i = 0; i < 50; ++i)
            made->iapData().AddProduct("GPA.3391-5512-0077-" + std::to_string(10000 + i), "org.pomvale.gems_" + std::to_string(i % 6), 1709294400000 + i);
        for (int i = 1; i <= 120; ++i) {
            EventData* event = made->eventsData().AddEventData(i);
            event->SetState(i % 2);
            event->SetUniqueId(100000 + i);
            event->SetStartTime(1709294400 + i * 86400);
        }
        for (int level = 1; level <= 500; ++level) made->levelChestData().ClaimChest(level * 5);
        for (int item = 1; item <= 200; ++item) made->otherItemData().ModifyItem(item, item * 3);
        for (int feature = 0; feature < 700; ++feature) made->AddPopedFeature("feature_popup_" + std::to_string(feature));
        return made;
    }();
    return *record;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void Report(benchmark::State& state, const std::vector<double>& millis, std::size_t bytes) {
    state.counters["median_ms"] = Percentile(millis, 0.5);
    state.counters["p99_ms"] = Percentile(millis, 0.99);
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Document, pretty text and scrambling: the part that runs on the main thread's CPU.
void SaveSerializeAndScramble(benchmark::State& state) {
    QUserData& record = PaddedRecord();
    std::vector<double> millis;
    std::size_t size = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto bytes = playerdata::SaveFileBytes(playerdata::DumpDocument(record.ToJson(), true));
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        size = bytes->size();
        benchmark::DoNotOptimize(bytes);
    }
    Report(state, millis, size);
}
BENCHMARK(SaveSerializeAndScramble)->Unit(benchmark::kMillisecond)->Iterations(500);

// The whole save as the frame step makes it, onto this machine's disk.
void SaveToLocalOnDisk(benchmark::State& state) {
    auto folder = std::filesystem::current_path() / ("pomvale-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    base::Preferences::SetDataFolder(folder);
    QUserData& record = PaddedRecord();
    std::vector<double> millis;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto written = QUserDataLogic::WriteToLocal(record);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(written);
    }
    Report(state, millis, std::filesystem::file_size(QUserDataLogic::LocalFileFor("bench")));
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveToLocalOnDisk)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
