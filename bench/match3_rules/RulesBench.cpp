// The random player over every shipped level and over the rule levels,
// with the empty catalogue, as the bot and the determinism checks run: moves and ticks per second
// per level, with the median and the slowest level at the end; 1,000 plays of a 25-move level;
// and the largest resident set after 10 plays against after 1,000.
//
// Targets on one core in Release: a median of 10,000 moves/s and 1,000,000 ticks/s, no level
// below 1,000 moves/s, 1,000 plays of the 25-move level within 3 s, and no more than 20 MB of
// resident set gained between 10 and 1,000 plays.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Log.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/headless/HeadlessPlay.h"
#include "game/match3/headless/RandomMovePicker.h"

namespace {

struct BenchLevel {
    std::string label;
    HeadlessLevels::Level level;
};

std::vector<BenchLevel>& Levels() {
    static std::vector<BenchLevel> levels;
    return levels;
}

HeadlessPlay::Result PlayOnce(const HeadlessLevels::Level& level, int seed) {
    HeadlessPlay::Options options;
    options.levelId = level.id;
    options.pages = level.pages;
    options.seed = seed;
    HeadlessPlay play(std::move(options));
    RandomMovePicker picker(static_cast<std::uint32_t>(seed));
    return play.Run(picker);
}

void BM_Level(benchmark::State& state, const BenchLevel* bench) {
    int seed = 1;
    double moves = 0;
    double ticks = 0;
    int stuck = 0;
    for (auto _ : state) {
        auto result = PlayOnce(bench->level, seed++);
        moves += result.moves;
        ticks += static_cast<double>(result.ticks);
        stuck += result.stuck ? 1 : 0;
    }
    state.counters["moves/s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
    state.counters["ticks/s"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
    state.counters["ticks/move"] = moves > 0 ? ticks / moves : 0.0;
    state.counters["stuck"] = stuck;
}

// A level of exactly 25 moves: the plain rule level with a goal it cannot reach.
HeadlessLevels::Level TwentyFiveMoveLevel() {
    std::string error;
    auto level = HeadlessLevels::Load(
        (std::filesystem::path(POMVALE_SOURCE_DIR) / "tests/game/match3/fixtures/rules/plain.json").string(),
        error);
    if (!level) return {};
    level->pages[0].limit = 25;
    level->pages[0].targets = {{"NORMAL_A", 9999, false}};
    return *level;
}

double MaxRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ThousandPlaysOfA25MoveLevel(benchmark::State& state) {
    const auto level = TwentyFiveMoveLevel();
    double rssAfter10 = 0;
    double moves = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= 1000; ++seed) {
            moves += PlayOnce(level, seed).moves;
            if (seed == 10) rssAfter10 = MaxRssMegabytes();
        }
    }
    state.counters["moves/play"] = moves / (1000.0 * static_cast<double>(state.iterations()));
    state.counters["rss_after_10_MB"] = rssAfter10;
    state.counters["rss_after_1000_MB"] = MaxRssMegabytes();
}
BENCHMARK(BM_ThousandPlaysOfA25MoveLevel)->Unit(benchmark::kSecond)->Iterations(1);

// The console report, and the median and slowest level's rates once every level has run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            auto moves = run.counters.find("moves/s");
            auto ticks = run.counters.find("ticks/s");
            if (moves == run.counters.end() || ticks == run.counters.end()) continue;
            _rates.push_back({run.benchmark_name(), moves->second.value, ticks->second.value});
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (_rates.empty()) return;
        std::vector<double> moves;
        std::vector<double> ticks;
        for (const auto& rate : _rates) {
            moves.push_back(rate.moves);
            ticks.push_back(rate.ticks);
        }
        auto median = [](std::vector<double> values) {
            std::sort(values.begin(), values.end());
            const std::size_t n = values.size();
            return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
        };
        auto slowest = std::min_element(_rates.begin(), _rates.end(),
                                        [](const Rate& a, const Rate& b) { return a.moves < b.moves; });
        std::printf("levels %zu: median %.0f moves/s, %.0f ticks/s; slowest %s at %.0f moves/s\n",
                    _rates.size(), median(moves), median(ticks), slowest->name.c_str(), slowest->moves);
    }

private:
    struct Rate {
        std::string name;
        double moves;
        double ticks;
    };
    std::vector<Rate> _rates;
};

}  // namespace

int main(int argc, char** argv) {
    base::Log::SetConsole(false);
    std::string error;
    if (!HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error)) {
        std::fprintf(stderr, "match3_rules: %s (run scripts/build first)\n", error.c_str());
        return 2;
    }
    for (int id : HeadlessLevels::LevelIds()) {
        auto level = HeadlessLevels::Load(std::to_string(id), error);
        if (level) Levels().push_back({"level_" + std::to_string(id), std::move(*level)});
    }
    const std::filesystem::path rules =
        std::filesystem::path(POMVALE_SOURCE_DIR) / "tests/game/match3/fixtures/rules";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(rules)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (auto level = HeadlessLevels::Load(file.string(), error))
            Levels().push_back({"rules_" + file.stem().string(), std::move(*level)});
    for (const auto& bench : Levels())
        benchmark::RegisterBenchmark(("BM_Level/" + bench.label).c_str(), BM_Level, &bench);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
