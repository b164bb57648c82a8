// Writing and reading a well-used player record. A save runs inside a frame, so it must stay far
// below a frame's 16 ms; the record is padded to about 75 KB of pretty text with purchases, live
// events, chest claims, items and seen features.
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/QUserOtherItemData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Fills every part with fixed, index-derived values, so each run measures the same record. It ends
// with the environment's client id at "device-uuid-4", replacing whatever the caller had set.
void Pad(QUserData& record) {
    // Fifty distinct order ids share six product ids: products 0 and 1 get nine purchases, the
    // others eight.
    for (int i = 0; i < 50; ++i)
        record.iapData().AddProduct("GPA.3391-5512-0077-" + std::to_string(10000 + i), "org.pomvale.gems_" + std::to_string(i % 6), 1709294400000 + i);
    for (int i = 1; i <= 120; ++i) {
        EventData* event = record.eventsData().AddEventData(i);
        event->SetState(i % 2);
        event->SetUniqueId(100000 + i);
        event->SetStartTime(1709294400 + i * 86400);
    }
    // Chests 5, 10 and so on up to 2500, so no claim repeats an earlier one.
    for (int level = 1; level <= 500; ++level) record.levelChestData().ClaimChest(level * 5);
    for (int item = 1; item <= 200; ++item) record.otherItemData().ModifyItem(item, item * 3);
    for (int feature = 0; feature < 700; ++feature) record.AddPopedFeature("feature_popup_" + std::to_string(feature));
    for (int device = 0; device < 5; ++device) {
        // The lambda captures device by value because it outlives the loop pass; each version
        // increase then runs under a different client id.
        playerdata::Environment().clientId = [device] { return "device-uuid-" + std::to_string(device); };
        record.IncreaseRecordVersion();
    }
}

// Built on the first call and never freed. All benchmarks here share this one record, so they must
// only read it: a change made in one would alter what the next measures.
QUserData& PaddedRecord() {
    static QUserData* record = [] {
        playerdata::Environment().clientId = [] { return std::string("bench"); };
        auto* made = new QUserData();
        Pad(*made);
        return made;
    }();
    return *record;
}

void RecordSave(benchmark::State& state) {
    QUserData& record = PaddedRecord();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = playerdata::DumpDocument(record.ToJson(), true);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(RecordSave)->Unit(benchmark::kMillisecond);

// The text is made once, outside the timing. The target is reused, so every pass after the first
// loads over an already filled record.
void RecordLoad(benchmark::State& state) {
    std::string text = playerdata::DumpDocument(PaddedRecord().ToJson(), true);
    QUserData target;
    for (auto _ : state) {
        base::Json document;
        if (!playerdata::ParseDocument(text, document)) state.SkipWithError("unreadable");
        target.FromJson(document);
        // Reading a field of the target keeps the load's result in use.
        benchmark::DoNotOptimize(target.GetLevel());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(RecordLoad)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// With RecordDumpOnly this splits RecordSave's cost in two: building the document here, turning it
// into text there. Destroying the temporary document is timed too.
void RecordToJsonOnly(benchmark::State& state) {
    QUserData& record = PaddedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
}
BENCHMARK(RecordToJsonOnly)->Unit(benchmark::kMillisecond);

void RecordDumpOnly(benchmark::State& state) {
    base::Json document = PaddedRecord().ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(playerdata::DumpDocument(document, true));
}
BENCHMARK(RecordDumpOnly)->Unit(benchmark::kMillisecond);

}  // namespace
