// The random player and the bot ask for a possible move after every move and for the hint list
// before each of theirs, so both searches must stay far below a frame on a full 9 x 11 board.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QPatternUtil.h"

namespace {

// Five colours, the specials and an empty row, with message rows of the size the game ships.
void LoadTables() {
    std::string rows =
        R"([{"id": "EMPTY", "group": "EMPTY", "layer": "OBJECT", "width": 1, "height": 1, "can_swap": 1, "can_drop": 1, "can_shuffle": 1})";
    const char* colours = "ABCDE";
    for (int i = 0; i < 5; ++i)
        rows += fmt::format(
            R"(, {{"id": "NORMAL_{}", "group": "NORMAL", "layer": "OBJECT", "width": 1, "height": 1, "level": 1, "erase_color": {}, "can_swap": 1, "can_drop": 1, "can_shuffle": 1, "can_match": 1, "pass_same_level_msg": 1, "pass_neighbor_msg": 1}})",
            colours[i], i + 1);
    rows += "]";
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows);
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(R"([
        {"id": "normal", "three": "default", "square": "default", "line_erase": "default", "bomb_erase": "default"},
        {"id": "color_erase", "double_tap": "default"}
    ])");
    QTableManager::Instance().FindTable("m3_swap")->LoadTable(R"([
        {"id": "line_h", "line_v": "LineCross", "line_h": "LineCross"}
    ])");
}

// A 9 x 11 board of five colours without a ready match, drawn square by square like a level's
// random squares.
std::unique_ptr<QEraseMap> MakeBoard() {
    LoadTables();
    QEraseRandom::SetSeed(3);
    QEraseMapData data;
    QEraseMapData::LayerData object;
    object.layer = "OBJECT";
    object.elements.assign(static_cast<std::size_t>(data.width * data.height), "EMPTY");
    object.elements[0] = "NORMAL_A";
    object.elements[1] = "NORMAL_A";
    object.elements[data.width + 2] = "NORMAL_A";
    data.layers.push_back(object);
    auto map = std::make_unique<QEraseMap>(data, nullptr, true);
    for (int x = 0; x < map->width(); ++x) {
        for (int y = 0; y < map->height(); ++y) {
            map->RemoveElement({x, y}, QElementLayer::OBJECT);
            do {
                map->RemoveElement({x, y}, QElementLayer::OBJECT);
                auto name = static_cast<QElementName>(static_cast<int>(QElementName::NORMAL_A) +
                                                      QEraseRandom::Range(0, 4));
                map->SetElement({x, y}, QEraseElementFactory::Create(name), true);
            } while (QPatternUtil::FindEasyPattern(*map, {x, y}, false));
        }
    }
    return map;
}

void BM_HasPossibleMove(benchmark::State& state) {
    auto map = MakeBoard();
    for (auto _ : state) benchmark::DoNotOptimize(map->HasPossibleMove());
}
BENCHMARK(BM_HasPossibleMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetAllHintMoves(benchmark::State& state) {
    auto map = MakeBoard();
    std::size_t moves = 0;
    for (auto _ : state) {
        auto all = map->GetAllHintMoves();
        moves = all.size();
        benchmark::DoNotOptimize(all);
    }
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_GetAllHintMoves)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A board without a move: colours in a fixed diagonal pattern that no swap lines up.
std::unique_ptr<QEraseMap> MakeBoardWithoutMove() {
    auto map = MakeBoard();
    for (int x = 0; x < map->width(); ++x)
        for (int y = 0; y < map->height(); ++y) {
            map->RemoveElement({x, y}, QElementLayer::OBJECT);
            auto name = static_cast<QElementName>(static_cast<int>(QElementName::NORMAL_A) + (x + 2 * y) % 5);
            map->SetElement({x, y}, QEraseElementFactory::Create(name), true);
        }
    return map;
}

// The worst case of the possible-move test: searched to the end.
void BM_HasPossibleMoveNone(benchmark::State& state) {
    auto map = MakeBoardWithoutMove();
    bool any = true;
    for (auto _ : state) benchmark::DoNotOptimize(any = map->HasPossibleMove());
    state.counters["moves"] = any ? 1 : 0;
}
BENCHMARK(BM_HasPossibleMoveNone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The hint search where no swap matches: every swap is tried and none is made.
void BM_GetAllHintMovesNone(benchmark::State& state) {
    auto map = MakeBoardWithoutMove();
    for (auto _ : state) benchmark::DoNotOptimize(map->GetAllHintMoves());
}
BENCHMARK(BM_GetAllHintMovesNone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
