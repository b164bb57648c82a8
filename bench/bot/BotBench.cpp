// A bot decision probes every swap of the board (about 180 on a full 9 x 11 board), each a swap,
// a local pattern search and a response, so one decision has to stay well under a frame for a
// batch of thousands of plays to finish in seconds.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/headless/HeadlessPlay.h"
#include "game/match3/headless/MovePicker.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/tools/bot/QBotAI.h"

namespace {

// Five colours and an empty row, with the message rows of pieces.
void LoadTables() {
    std::string rows =
        R"([{"id": "EMPTY", "group": "EMPTY", "layer": "OBJECT", "width": 1, "height": 1, "can_swap": 1, "can_drop": 1, "can_shuffle": 1})";
    const char* colours = "ABCDE";
    for (int i = 0; i < 5; ++i)
        rows += fmt::format(
            R"(, {{"id": "NORMAL_{}", "group": "NORMAL", "layer": "OBJECT", "width": 1, "height": 1, "level": 1, "erase_color": {}, "can_swap": 1, "can_drop": 1, "can_shuffle": 1, "can_match": 1}})",
            colours[i], i + 1);
    rows += "]";
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows);
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(R"([
        {"id": "normal", "three": "default", "four_one_line_h": "default", "four_one_line_v": "default",
         "five_one_line": "default", "l_style": "default", "t_style": "default", "square": "default"}
    ])");
    QTableManager::Instance().FindTable("m3_swap")->LoadTable("[]");
}

// A play on a 9 x 11 board of five colours without a ready match.
struct Play {
    Play() {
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
        data.targets = {{"NORMAL_B", 99, false}};
        data.limit = 20;
        map = std::make_shared<QEraseMap>(data, nullptr, true);
        for (int x = 0; x < map->width(); ++x) {
            for (int y = 0; y < map->height(); ++y) {
                do {
                    map->RemoveElement({x, y}, QElementLayer::OBJECT);
                    auto name = static_cast<QElementName>(static_cast<int>(QElementName::NORMAL_A) +
                                                          QEraseRandom::Range(0, 4));
                    map->SetElement({x, y}, QEraseElementFactory::Create(name), true);
                } while (QPatternUtil::FindEasyPattern(*map, {x, y}, false));
            }
        }
        runtime = std::make_shared<QEraseRuntimeData>(1, std::vector<QEraseMapData>{data}, std::nullopt,
                                                      nullptr, QGameMode::NORMAL, true);
        runtime->LoadPage(0, *map);
        runtime->Start();
        flow = std::make_unique<QEraseFlow>(runtime, catalogue, nullptr, nullptr);
        flow->DisableDrop();
        flow->Start(map, false);
    }
    QEmptyPredefinedAnim catalogue;
    std::shared_ptr<QEraseMap> map;
    std::shared_ptr<QEraseRuntimeData> runtime;
    std::unique_ptr<QEraseFlow> flow;
};

void BM_GetMove(benchmark::State& state) {
    Play play;
    QBotAI bot(state.range(0) != 0);
    bot.Init(*play.flow);
    std::size_t candidates = 0;
    for (auto _ : state) {
        auto move = bot.GetMove();
        benchmark::DoNotOptimize(move);
    }
    candidates = bot.AllPossibleMoves().size();
    state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_GetMove)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AllPossibleMoves(benchmark::State& state) {
    Play play;
    QBotAI bot(false);
    bot.Init(*play.flow);
    for (auto _ : state) benchmark::DoNotOptimize(bot.AllPossibleMoves());
}
BENCHMARK(BM_AllPossibleMoves)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Times the bot's decision at the first wait of a shipped level, on the board the level deals,
// with the game's own tables; the play then ends there.
class FirstWaitTimer : public MovePicker {
public:
    explicit FirstWaitTimer(benchmark::State& state) : _state(state) {}
    void Begin(QEraseFlow& flow) override { _bot.Init(flow); }
    bool NeedsHints() const override { return false; }
    std::optional<HeadlessMove> Pick(const std::vector<std::shared_ptr<HintMove>>&) override {
        for (auto _ : _state) {
            auto move = _bot.GetMove();
            benchmark::DoNotOptimize(move);
        }
        _state.counters["candidates"] = static_cast<double>(_bot.AllPossibleMoves().size());
        return std::nullopt;
    }

private:
    benchmark::State& _state;
    QBotAI _bot{false};
};

// Level 1 holds pieces only; the others add ice, lock chains, wood with biscuits and stones,
// foam with balloons, and bubbles with gift boxes.
void BM_GetMoveShippedLevel(benchmark::State& state) {
    base::Log::SetConsole(false);
    std::string error;
    std::optional<HeadlessLevels::Level> level;
    if (HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error))
        level = HeadlessLevels::Load(std::to_string(state.range(0)), error);
    if (!level) {
        state.SkipWithError(("no shipped level (run scripts/build first): " + error).c_str());
        return;
    }
    HeadlessPlay::Options options;
    options.levelId = level->id;
    options.pages = {level->pages.back()};
    options.seed = 1;
    options.editor = true;
    HeadlessPlay play(std::move(options));
    FirstWaitTimer timer(state);
    play.Run(timer);
}
BENCHMARK(BM_GetMoveShippedLevel)
    ->Arg(1)
    ->Arg(6)
    ->Arg(12)
    ->Arg(20)
    ->Arg(29)
    ->Arg(42)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
