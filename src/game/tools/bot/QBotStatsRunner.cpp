#include "game/tools/bot/QBotStatsRunner.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Random.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/tools/bot/QBotTask.h"
#include "game/tools/bot/QBotTaskCollections.h"

std::uint32_t QBotStatsRunner::RunSeed(std::uint32_t baseSeed, std::string_view levelFile, int runIndex) {
    // FNV-1a over the three parts: stable across builds and platforms, unlike std::hash.
    std::uint32_t h = 2166136261u;
    auto mix = [&h](std::string_view bytes) {
        for (unsigned char c : bytes) {
            h ^= c;
            h *= 16777619u;
        }
        h ^= 0xffu;
        h *= 16777619u;
    };
    mix(std::to_string(baseSeed));
    mix(levelFile);
    mix(std::to_string(runIndex));
    return h & 0x7fffffffu;
}

QBotStatsRunner::Run QBotStatsRunner::PlayOne(const QBotStatsLevel& level, int index,
                                              const Options& options) {
    Run run;
    run.run = index;
    run.seed = RunSeed(options.seed, level.file, index);
    QEraseRandom::SetSeed(static_cast<int>(run.seed));
    base::Random::Shared().Seed(run.seed);

    std::shared_ptr<const QEraseMapData> record = level.record;
    if (options.moveLimitRun) {
        auto generous = std::make_shared<QEraseMapData>(*level.record);
        generous->limit = QBotTaskCollections::RUN_MOVE_LIMIT;
        record = generous;
    }
    // The editor's simulation: player level 1 with the level's reward on.
    auto extra = std::make_shared<QEraseMapExtraData>(record, 1, true);
    const int listener = base::Log::AddListener([&run](const base::LogEntry& entry) {
        if (entry.level == base::LogLevel::Error || entry.level == base::LogLevel::Exception) ++run.errors;
    });
    const auto start = std::chrono::steady_clock::now();
    QBotTask task(level.id, record, extra, std::nullopt, false, options.easyMode);
    try {
        task.Run();
    } catch (...) {
        base::Log::RemoveListener(listener);
        throw;
    }
    base::Log::RemoveListener(listener);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.result = task.Result();
    run.result.movesUsed = task.movesUsed();
    return run;
}

std::string QBotStatsRunner::ToJsonLine(const QBotStatsLevel& level, const Run& run, bool moveLimitRun) {
    const QBotTaskResult& r = run.result;
    nlohmann::ordered_json line;
    line["level"] = level.id;
    line["file"] = level.file;
    line["run"] = run.run;
    line["seed"] = run.seed;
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
        if (t.totalNeed > t.current) missing[std::string(base::EnumName(t.target))] = t.totalNeed - t.current;
        targets.push_back({std::string(base::EnumName(t.target)), t.current, t.areaNeed, t.totalNeed});
    }
    line["missing"] = missing;
    line["targets"] = targets;
    line["errors"] = run.errors;
    line["ms"] = run.ms;
    return line.dump();
}

bool QBotStatsRunner::FromJsonLine(std::string_view text, int& levelId, bool& moveLimitRun, Run& run) {
    auto line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object() || !line.contains("level") || !line.contains("run"))
        return false;
    try {
        levelId = line.at("level").get<int>();
        moveLimitRun = line.contains("limit");
        run.run = line.at("run").get<int>();
        run.seed = line.at("seed").get<std::uint32_t>();
        run.ms = line.at("ms").get<double>();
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
