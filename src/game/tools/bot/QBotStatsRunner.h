#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/match3/headless/HeadlessPlay.h"
#include "game/tools/bot/QBotTaskResult.h"

class QEraseMapData;
class QEraseRuntimeData;

// One shipped level as the designers' statistics play it: its table row and its board record.
struct QBotStatsLevel {
    int id = 0;
    std::string file;
    float tableWinRate = 0.0f;  // the level table's intended rate, a fraction
    std::shared_ptr<const QEraseMapData> record;
};

// Plays the bot's runs of a level for the designers' statistics, one JSON line per run, so that
// a worker process and the process itself hand over the same text. A run's random streams are
// seeded from the batch's seed, the level file and the run's index alone, so that a run repeats
// whichever worker plays it and in whatever order. Each run is a headless play of the level
// editor's simulation with the bot picking, so that `play --player bot` with the line's seed and
// flags plays it again.
class QBotStatsRunner {
public:
    struct Options {
        std::uint32_t seed = 1;
        int runs = 200;
        bool easyMode = true;
        // The level's own limit, or the generous one that measures the moves a level needs.
        bool moveLimitRun = false;
    };

    // One line of runs.jsonl; `ms` is the wall time of the play.
    struct Run {
        int run = 0;
        std::uint32_t seed = 0;
        QBotTaskResult result;
        double ms = 0.0;
        int errors = 0;          // error lines the game logged during the play
        std::uint64_t hash = 0;  // of the play's move log
    };

    static std::uint32_t RunSeed(std::uint32_t baseSeed, std::string_view levelFile, int runIndex);
    // The headless play of run `index` of the level.
    static HeadlessPlay::Options PlayOptions(const QBotStatsLevel& level, int index, const Options& options);
    // What the statistics read of a finished play.
    static QBotTaskResult ResultOf(const HeadlessPlay::Result& play, const QEraseRuntimeData& runtime);
    // Plays run `index` of the level.
    static Run PlayOne(const QBotStatsLevel& level, int index, const Options& options);
    // The arguments of the pomvale command that plays the run again.
    static std::string ReplayCommand(const QBotStatsLevel& level, const Run& run, bool easyMode,
                                     bool moveLimitRun);
    static std::string ToJsonLine(const QBotStatsLevel& level, const Run& run, bool easyMode,
                                  bool moveLimitRun);
    // The run of a line written by ToJsonLine; false when the line is not one.
    static bool FromJsonLine(std::string_view line, int& levelId, bool& moveLimitRun, Run& run);
};
