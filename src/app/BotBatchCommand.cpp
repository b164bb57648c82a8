/*
 * Plays a range of move levels with the bot and turns the outcome into an exit code: 0 when all
 * passed, 1 when not, 2 when the batch could not be carried out. The command line fills a
 * BatchOptions, and RunBatch picks a level source from it, either a folder or the shipped bundle,
 * and hands that source to QEditorBatchTest as a lookup by name. RunLevel then calls back twice
 * into RunBatch, once to announce a level and once to play it. The two callbacks share the
 * announced name, because the level's seed is made from it.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Progress.h"
#include "app/Commands.h"
#include "base/Preferences.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableLevel.h"
#include "game/tools/editor/QEditorBatchTest.h"

namespace app {
namespace {

// With allLevels set, from and to are ignored. An empty levelsDir selects the shipped bundle, and
// an empty reportDir selects the data folder.
struct BatchOptions {
    bool allLevels = false;
    int from = 1;
    int to = 50;
    int addMoves = 100;
    std::uint32_t seed = 1;
    std::string levelsDir;
    std::string reportDir;
    std::string dataDir;
};

// A level's seed depends on the batch's seed and the level's name only, so that one level
// replays alike whatever range it is played in.
std::uint32_t LevelSeed(std::uint32_t seed, const std::string& name) {
    // Each byte is xored in and then multiplied, in unsigned arithmetic that wraps instead of
    // overflowing. Reading the name as unsigned char keeps bytes above 127 from being
    // sign-extended, so the result does not depend on whether char is signed.
    std::uint32_t hash = 2166136261u ^ seed;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

int RunBatch(const BatchOptions& options) {
    // The tables come first because both the lookup by row and the --all-levels range below read
    // QTableManager.
    if (!LoadLevelTables(options.dataDir)) return 2;
    QEditorBatchTest::FindLevel find;
    if (!options.levelsDir.empty()) {
        find = QEditorBatchTest::FolderLevels(QEditorBatchTest::LevelFolder(options.levelsDir));
    } else {
        auto bundle = engine::AssetLibrary::OpenBundle("levels");
        if (!bundle) {
            std::cout << "no levels bundle at " << engine::AssetLibrary::BundleFile("levels").string()
                      << "\n";
            return 2;
        }
        // The lambda holds its own share of the bundle, since the local pointer is gone by the
        // time RunLevel asks for a level. For the name "15" it tries a file "15" first; if there
        // is none, the row with id 15 may supply "15_bonus". A name that is not all digits gets no
        // second try.
        find = [bundle](const std::string& name) -> std::optional<std::string> {
            std::string file = name;
            // A shipped level whose file is not named by its number alone ("15_bonus") is found
            // through its row, so that "all pass" covers every level of the table.
            if (!bundle->Find(file, engine::AssetKind::Text) && !name.empty() &&
                std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
                if (auto row = QTableManager::Instance().GetLevelByID(std::stoi(name)))
                    file = row->LevelFile();
            if (!bundle->Find(file, engine::AssetKind::Text)) return std::nullopt;
            auto text = bundle->LoadText(file);
            if (!text) return std::nullopt;
            return std::string(text->Text());
        };
    }
    QEditorBatchTest batch;
    batch.currentLevel = options.from;
    batch.endLevel = options.to;
    batch.addMoveCount = options.addMoves;
    // The end is the highest id, not the number of rows, as ids may have gaps or be out of order:
    // rows 3, 57 and 41 give the range 1 to 57. An empty table leaves the end at 0.
    if (options.allLevels) {
        batch.currentLevel = 1;
        batch.endLevel = 0;
        for (const auto& row : QTableManager::Instance().GetLevel().entries())
            batch.endLevel = std::max(batch.endLevel, row->Id());
    }
    QEditorBatchTest::Result result;
    std::string playing;
    // Both ends count, so 1 to 50 makes 50 steps; the floor of 1 covers an empty or reversed
    // range.
    Progress progress("bot batch", std::max(1, batch.endLevel - batch.currentLevel + 1));
    try {
        result = batch.RunLevel(
            find,
            [&options, &playing](const QEraseMapData& record) {
                return QEditorBatchTest::PlayWithBot(record, LevelSeed(options.seed, playing));
            },
            [&playing, &progress](const std::string& name) {
                // A level counts as done when the next one is announced, so the first announcement
                // advances nothing and the last level is counted after RunLevel returns.
                if (!playing.empty()) progress.Advance();
                playing = name;
                std::cout << "playing " << name << "\n" << std::flush;
            });
        progress.Advance();
    } catch (const std::exception& error) {
        std::cout << "the batch cannot play: " << error.what() << "\n";
        return 2;
    }
    for (const auto& name : result.skippedTime) std::cout << "skipped " << name << ": a TIME level\n";
    for (const auto& name : result.stuck) std::cout << "stuck " << name << ": the board stopped settling\n";
    for (const auto& reason : result.unreadable) std::cout << "unreadable: " << reason << "\n";
    std::filesystem::path reportDir = options.reportDir.empty() ? base::Preferences::DataFolder()
                                                                : std::filesystem::path(options.reportDir);
    std::error_code ec;
    std::filesystem::create_directories(reportDir, ec);
    QEditorBatchTest::WriteReport(reportDir, result);
    std::cout << result.report;
    if (!result.report.empty() && result.report.back() != '\n') std::cout << "\n";
    std::cout << "report in " << reportDir.string() << "\n";
    // One unreadable level outweighs any pass or loss, and a range in which nothing was played is
    // not reported as a pass.
    if (!result.unreadable.empty()) return 2;
    if (result.played == 0) {
        std::cout << "no level was played\n";
        return 2;
    }
    return result.allPass ? 0 : 1;
}

void AddBotBatchCommand(CLI::App& root) {
    CLI::App* bot = nullptr;
    // The "bot" parent is shared with the statistics command. Whichever of the two registers first
    // creates it and the other finds it, so their order does not matter.
    try {
        bot = root.get_subcommand("bot");
    } catch (const CLI::OptionNotFound&) {
        bot = root.add_subcommand("bot", "the bot player's batches and statistics");
        bot->require_subcommand(1);
    }
    // The options below are bound to the fields of this object and written during parsing, after
    // this function has returned. The callback's copy of the pointer keeps the object alive until
    // then.
    auto options = std::make_shared<BatchOptions>();
    auto* batch = bot->add_subcommand(
        "batch",
        "the editor's bot test: play the move levels of a range with extra moves; exit 1 when one is lost");
    batch->add_flag("--all-levels", options->allLevels, "levels 1 to the level table's last id");
    batch->add_option("--from", options->from, "first level number")->capture_default_str();
    batch->add_option("--to", options->to, "last level number")->capture_default_str();
    batch->add_option("--add-moves", options->addMoves, "moves added to each level's limit")
        ->capture_default_str();
    batch->add_option("--seed", options->seed, "the batch's seed")->capture_default_str();
    batch->add_option("--levels-dir", options->levelsDir,
                      "a folder of level files (default: the shipped levels)");
    batch->add_option("--report-dir", options->reportDir,
                      "where temp.json is written (default: the data folder)");
    AddAssetsDirOption(*batch, options->dataDir);
    batch->callback([options] { CommandLine::SetExitCode(RunBatch(*options)); });
}

}  // namespace
}  // namespace app

POMVALE_COMMAND("bot batch", app::AddBotBatchCommand)
