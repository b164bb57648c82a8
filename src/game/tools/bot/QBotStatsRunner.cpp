/*
 * Plays one run of a level without a display and turns the outcome into a line of JSON that can be
 * read back. PlayOne drives the path: PlayOptions fixes the board, seed and simulation flags, the
 * headless play runs with the bot as picker, and ResultOf copies what the statistics need out of
 * the play's runtime. ToJsonLine and FromJsonLine are a pair and have to change together.
 * ReplayCommand repeats as text the settings that PlayOptions makes, so those two must agree as
 * well.
 */
#include "game/tools/bot/QBotStatsRunner.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "base/JsonDepth.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/tools/bot/BotMovePicker.h"
#include "game/tools/bot/QBotTask.h"
#include "game/tools/bot/QBotTaskCollections.h"

std::uint32_t QBotStatsRunner::RunSeed(std::uint32_t baseSeed, std::string_view levelFile, int runIndex) {
    // FNV-1a over the three parts: stable across builds and platforms, unlike std::hash.
    std::uint32_t h = 2166136261u;
    auto mix = [&h](std::string_view bytes) {
        // Read as unsigned bytes, since a signed char above 127 would be sign-extended and change
        // the hash by platform.
        for (unsigned char c : bytes) {
            h ^= c;
            h *= 16777619u;
        }
        // Closes each part with a byte that UTF-8 text never contains. Without it seed 1 with file
        // "2a" and seed 12 with file "a" would feed in the same bytes and share their seeds.
        h ^= 0xffu;
        h *= 16777619u;
    };
    mix(std::to_string(baseSeed));
    mix(levelFile);
    mix(std::to_string(runIndex));
    // Drops the top bit, so the seed survives the trip through the int in the play's options
    // unchanged and non-negative.
    return h & 0x7fffffffu;
}

// Needs a level with a record. The record is shared and const, so the raised limit goes into a
// copy and other runs of the level keep their own.
HeadlessPlay::Options QBotStatsRunner::PlayOptions(const QBotStatsLevel& level, int index,
                                                   const Options& options) {
    HeadlessPlay::Options play;
    play.levelId = level.id;
    QEraseMapData page = *level.record;
    if (options.moveLimitRun) page.limit = QBotTaskCollections::RUN_MOVE_LIMIT;
    play.pages = {std::move(page)};
    play.seed = static_cast<int>(RunSeed(options.seed, level.file, index));
    // The editor's simulation: player level 1 with the level's reward on, easy mode as asked.
    play.editor = true;
    play.easyMode = options.easyMode;
    play.playerLevel = 1;
    play.haveReward = true;
    return play;
}

QBotTaskResult QBotStatsRunner::ResultOf(const HeadlessPlay::Result& play, const QEraseRuntimeData& runtime) {
    QBotTaskResult r;
    r.levelId = runtime.levelId;
    // A run the bot could not go on with is a loss that came nowhere near; one that did not
    // settle is stuck and counted apart.
    r.isEnded = !play.stuck;
    // The two flags together tell three outcomes apart: a finished play is ended, one that did not
    // settle is stuck, and one where the bot found no move is neither. The last kind therefore
    // stays among the played runs as a loss.
    r.isStuck = play.stuck && !play.noMove;
    r.isSuccess = play.success;
    r.isTimeLevel = runtime.mode() == QMapMode::TIME;
    r.leftMoveOrTime = r.isTimeLevel ? runtime.timeLeft : static_cast<float>(runtime.moveLeft);
    r.movesUsed = play.moves;
    r.shuffCount = runtime.autoShuffCount;
    r.squareCount = runtime.EraseStatisticsData.tournamentScore;
    r.candyCount = runtime.EraseStatisticsData.candyCount;
    r.normalErased = runtime.EraseStatisticsData.erasedNormalCount;
    r.targets = runtime.goal.targets();
    // Only an ended run reports its easy moves, as QBotTask does; the others keep the result's
    // default.
    if (r.isEnded) r.easyModeMoveUsed = runtime.EasyModeMoveUsed;
    // Gems are counted where the bot's runner counts them, at the flow's ask for bonus mode; a win
    // the flow ends at once (no special and no move left for the bonus) reports none.
    if (r.isSuccess && play.bonusAsked) r.gemCount = QBotTask::GemCountOf(r.targets);
    if (r.isEnded && !r.isSuccess) r.isAlmostSucceeded = QBotTask::IsAlmostWon(r.targets);
    return r;
}

QBotStatsRunner::Run QBotStatsRunner::PlayOne(const QBotStatsLevel& level, int index,
                                              const Options& options) {
    Run run;
    run.run = index;
    HeadlessPlay::Options playOptions = PlayOptions(level, index, options);
    // Taken before the options are moved into the play below.
    run.seed = static_cast<std::uint32_t>(playOptions.seed);
    const auto start = std::chrono::steady_clock::now();
    HeadlessPlay play(std::move(playOptions));
    // A new picker for each run, so nothing carries over from the run before.
    BotMovePicker bot(false);
    const HeadlessPlay::Result result = play.Run(bot);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Read while the play still exists, because the runtime is reached through it.
    run.result = ResultOf(result, *play.Runtime());
    run.errors = result.errorLines;
    run.hash = result.hash;
    return run;
}

// The level is named by its id when that is positive and by its file otherwise. The editor and
// player level flags are fixed because PlayOptions fixes them too.
std::string QBotStatsRunner::ReplayCommand(const QBotStatsLevel& level, const Run& run, bool easyMode,
                                           bool moveLimitRun) {
    std::string command = fmt::format(
        "play --headless --player bot --level {} --seed {} --editor --player-level 1{}",
        level.id > 0 ? std::to_string(level.id) : level.file, run.seed, easyMode ? " --easy" : "");
    if (moveLimitRun) command += fmt::format(" --limit {}", QBotTaskCollections::RUN_MOVE_LIMIT);
    return command;
}

std::string QBotStatsRunner::ToJsonLine(const QBotStatsLevel& level, const Run& run, bool easyMode,
                                        bool moveLimitRun) {
    const QBotTaskResult& r = run.result;
    nlohmann::ordered_json line;
    line["level"] = level.id;
    line["file"] = level.file;
    line["run"] = run.run;
    line["seed"] = run.seed;
    // Written for generous-limit runs only; FromJsonLine takes the mere presence of this key as
    // the flag, whatever its value.
    if (moveLimitRun) line["limit"] = QBotTaskCollections::RUN_MOVE_LIMIT;
    line["win"] = r.isSuccess;
    line["stuck"] = r.isStuck;
    line["ended"] = r.isEnded;
    line["almost"] = r.isAlmostSucceeded;
    line["time_level"] = r.isTimeLevel;
    line["moves_used"] = r.movesUsed;
    line["moves_left"] = r.leftMoveOrTime;
    line["shuffles"] = r.shuffCount;
    line["easy_moves"] = r.easyModeMoveUsed;
    line["squares"] = r.squareCount;
    line["candies"] = r.candyCount;
    line["normal_erased"] = r.normalErased;
    line["gems"] = r.gemCount;
    nlohmann::ordered_json missing = nlohmann::ordered_json::object();
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    for (const QLevelTargetData& t : r.targets) {
        // Lists shortfalls only: 7 of 10 is written as 3, and a target met or exceeded is left
        // out. This object is for the reader of the line; the full numbers are in targets.
        if (t.totalNeed > t.current) missing[std::string(base::EnumName(t.target))] = t.totalNeed - t.current;
        // FromJsonLine reads these four by position, so their order is part of the format.
        targets.push_back({std::string(base::EnumName(t.target)), t.current, t.areaNeed, t.totalNeed});
    }
    line["missing"] = missing;
    line["targets"] = targets;
    line["errors"] = run.errors;
    line["hash"] = MoveLog::HashText(run.hash);
    line["easy"] = easyMode;
    line["player_level"] = 1;
    line["replay"] = ReplayCommand(level, run, easyMode, moveLimitRun);
    line["ms"] = run.ms;
    return line.dump();
}

// Returns false for malformed text, a missing key or a value of the wrong type. The outputs are
// filled as the keys are read, so after false they may be partly set and must be discarded. The
// keys missing, hash, easy, player_level and replay are not read back.
bool QBotStatsRunner::FromJsonLine(std::string_view text, int& levelId, bool& moveLimitRun, Run& run) {
    if (!base::JsonWithinDepth(text)) return false;
    // With exceptions off, bad text gives a discarded value, which the next test catches.
    auto line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object() || !line.contains("level") || !line.contains("run"))
        return false;
    try {
        levelId = line.at("level").get<int>();
        moveLimitRun = line.contains("limit");
        run.run = line.at("run").get<int>();
        run.seed = line.at("seed").get<std::uint32_t>();
        run.ms = line.at("ms").get<double>();
        // The one optional value: a line without it counts as having no errors, while the at()
        // calls throw on a missing key.
        run.errors = line.value("errors", 0);
        QBotTaskResult& r = run.result;
        r.levelId = levelId;
        r.isSuccess = line.at("win").get<bool>();
        r.isStuck = line.at("stuck").get<bool>();
        r.isEnded = line.at("ended").get<bool>();
        r.isAlmostSucceeded = line.at("almost").get<bool>();
        r.isTimeLevel = line.at("time_level").get<bool>();
        r.movesUsed = line.at("moves_used").get<int>();
        r.leftMoveOrTime = line.at("moves_left").get<float>();
        r.shuffCount = line.at("shuffles").get<int>();
        r.easyModeMoveUsed = line.at("easy_moves").get<int>();
        r.squareCount = line.at("squares").get<int>();
        r.candyCount = line.at("candies").get<int>();
        r.normalErased = line.at("normal_erased").get<int>();
        r.gemCount = line.at("gems").get<int>();
        // Keeps a reused Run from gathering the targets of several lines.
        r.targets.clear();
        for (const auto& t : line.at("targets")) {
            QLevelTargetData d;
            d.target = ParseLvTarget(t.at(0).get<std::string>());
            d.current = t.at(1).get<int>();
            d.areaNeed = t.at(2).get<int>();
            d.totalNeed = t.at(3).get<int>();
            r.targets.push_back(d);
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}
