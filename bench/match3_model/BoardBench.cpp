// Board build and refill on a RANDOM 9 x 11 page: the bot builds a board per seeded play and the
// rules refill it after every move, so both must stay well under a millisecond.

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRandom.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Net bytes, not a running total: a block freed while counting is subtracted again, so temporaries
// of the build cancel out. Atomic, since the replaced operators serve the whole program.
std::atomic<long long> liveBytes{0};
std::atomic<bool> counting{false};

}  // namespace

// Counts the bytes a board holds while it is built; the size is stored in front of each block.
void* operator new(std::size_t size) {
    // The header takes a full max_align_t rather than just a size_t, so the address handed out
    // keeps the alignment malloc gave the block.
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) throw std::bad_alloc();
    *block = size;
    if (counting) liveBytes += static_cast<long long>(size);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    // Steps back over the header to the address malloc returned, the only one free accepts.
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    if (counting) liveBytes -= static_cast<long long>(*block);
    std::free(block);
}
// Ignores the size passed in; the one in the header is what was added.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

void LoadTables() {
    // Both benchmarks call this, and the library may enter each several times while it settles the
    // iteration count, so the tables load once.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::string rows = R"([{"id": "EMPTY", "group": "EMPTY", "layer": "OBJECT", "width": 1, "height": 1, "level": 0,
                            "can_swap": 1, "can_drop": 1, "can_shuffle": 1})";
    const char* colours[] = {"NORMAL_A", "NORMAL_B", "NORMAL_C", "NORMAL_D", "NORMAL_E", "NORMAL_F"};
    // The erase colour is the index plus one: NORMAL_A gets 1, NORMAL_F gets 6.
    for (int i = 0; i < 6; ++i)
        rows += std::string(R"(, {"id": ")") + colours[i] +
                R"(", "group": "NORMAL", "layer": "OBJECT", "width": 1, "height": 1, "level": 1, "can_swap": 1,
                    "can_drop": 1, "can_shuffle": 1, "can_match": 1, "erase_color": )" +
                std::to_string(i + 1) + "}";
    rows += "]";
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows);
    QTableManager::Instance().FindTable("m3_msg")->LoadTable("[]");
    QTableManager::Instance().FindTable("m3_swap")->LoadTable("[]");
}

QEraseMapData RandomLevel() {
    QEraseMapData data;
    // One entry per cell, 9 x 11 = 99. Width and height are left at the record's defaults, which
    // must agree with this count.
    data.layers.push_back({"OBJECT", std::vector<std::string>(99, "RANDOM"), {}});
    data.creators.push_back({{{"NORMAL_A", 1}, {"NORMAL_B", 1}, {"NORMAL_D", 1}, {"NORMAL_E", 1}, {"NORMAL_F", 1}}, 0});
    // One generator per column in row 10, the last of the 11, each using creator 0 above.
    for (int x = 0; x < 9; ++x) data.genPositions.emplace_back(x, 10, 0);
    return data;
}

bool IsFull(const QEraseMap& map) {
    for (int x = 0; x < map.width(); ++x)
        for (int y = 0; y < map.height(); ++y)
            if (map.GetElement({x, y}, QElementLayer::OBJECT) == nullptr) return false;
    return true;
}

void BM_BuildRandomBoard(benchmark::State& state) {
    LoadTables();
    QEraseMapData data = RandomLevel();
    QEraseRandom::SetSeed(1);
    for (auto _ : state) {
        QEraseMap map(data, nullptr, true);
        benchmark::DoNotOptimize(&map);
    }
    liveBytes = 0;
    // Switched on only after the timed loop, and after the level record exists, so only the
    // board's own blocks count.
    counting = true;
    {
        auto* map = new QEraseMap(data, nullptr, true);
        state.counters["board_bytes"] = static_cast<double>(liveBytes.load());
        counting = false;
        delete map;
    }
}
BENCHMARK(BM_BuildRandomBoard)->Unit(benchmark::kMicrosecond);

void BM_RefillFromEmpty(benchmark::State& state) {
    LoadTables();
    QEraseMapData data = RandomLevel();
    QEraseRandom::SetSeed(2);
    QEraseMap map(data, nullptr, true);
    int turns = 0;
    for (auto _ : state) {
        // Emptying the board and clearing the drop delays stay outside the measured time.
        state.PauseTiming();
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 11; ++y) map.RemoveElement({x, y}, QElementLayer::OBJECT);
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 11; ++y) map.GetCell(x, y)->SetDropDelay(0);
        state.ResumeTiming();
        turns = 0;
        // The cap ends a refill that stalls, which the check after the loop then reports.
        while (!IsFull(map) && turns < 1000) {
            map.DropOneSeg(nullptr);
            ++turns;
        }
    }
    if (!IsFull(map)) state.SkipWithError("the board did not refill");
    state.counters["turns"] = turns;
}
BENCHMARK(BM_RefillFromEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
