/*
 * Plays levels without a window and prints a summary, a result, a hash and a digest for each play.
 * The command line fills a PlayOptions, Play validates it and loads the tables and levels, and
 * PlayLevel runs one HeadlessPlay per seed with a random or bot move picker. Exit code 2 means bad
 * options or a level that failed to load or threw, and 1 an unclean play under --strict.
 */
#include <fmt/format.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Progress.h"
#include "base/Log.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/headless/HeadlessPlay.h"
#include "game/match3/headless/RandomMovePicker.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/tools/bot/BotMovePicker.h"

namespace app {
namespace {

// The initial values are the command's defaults, and some are shown in its help. The optional
// members tell "not given" apart from a number, so the level's own value stays in force unless the
// user replaces it.
struct PlayOptions {
    bool headless = false;
    std::string level;
    bool allLevels = false;
    int seed = 7;
    int plays = 1;
    std::string player = "random";
    bool strict = false;
    bool bonus = false;
    bool editor = false;
    bool easy = false;
    std::optional<int> playerLevel;
    std::optional<int> limit;
    std::string dataDir;
};

// Plays one level for each seed asked and prints what each play came to. False when a play broke
// the strict rules: an error line, or a move that never settled.
bool PlayLevel(const PlayOptions& options, const HeadlessLevels::Level& level) {
    bool clean = true;
    // Seeds count up from the first: seed 7 with 3 plays runs seeds 7, 8 and 9. Any of them can be
    // repeated alone by passing it as --seed.
    for (int i = 0; i < options.plays; ++i) {
        const int seed = options.seed + i;
        HeadlessPlay::Options playOptions;
        playOptions.levelId = level.id;
        // The editor plays the page it shows, the main one.
        playOptions.pages = options.editor ? std::vector<QEraseMapData>{level.pages.back()} : level.pages;
        // Changes the copied pages, so the caller's level keeps its limit for the next seed. Every
        // page played gets the same limit.
        if (options.limit)
            for (QEraseMapData& page : playOptions.pages) page.limit = *options.limit;
        playOptions.seed = seed;
        playOptions.enterBonus = options.bonus;
        playOptions.editor = options.editor;
        playOptions.easyMode = options.easy;
        playOptions.playerLevel = options.playerLevel;
        // Each seed gets a new play and a new picker, so neither object carries over to the next.
        // playOptions is moved from and must not be read afterwards.
        HeadlessPlay play(std::move(playOptions));
        std::unique_ptr<MovePicker> picker;
        if (options.player == "bot")
            picker = std::make_unique<BotMovePicker>();
        else
            picker = std::make_unique<RandomMovePicker>(static_cast<std::uint32_t>(seed));
        // The runtime is read after Run, so what is left is the state at the end of the play. The
        // play owns the picker's work only for this call, but must itself outlive the reference
        // below.
        HeadlessPlay::Result result = play.Run(*picker);
        const QEraseRuntimeData& runtime = *play.Runtime();
        const std::string left = runtime.mode() == QMapMode::TIME ? fmt::format("{}s", runtime.timeLeft)
                                                                  : std::to_string(runtime.moveLeft);
        // A level with id 0 is shown by its name instead. A play that never settled gets its
        // reason appended after "STUCK:".
        std::cout << fmt::format(
            "play {} seed {}: moves {} left {} ticks {} pages {} next areas {} bonus {} errors {}{}\n",
            level.id != 0 ? std::to_string(level.id) : level.name, seed, result.moves, left, result.ticks,
            result.pagesStarted, result.nextAreas, result.bonusEntered ? "entered" : "no", result.errorLines,
            result.stuck ? " STUCK: " + result.stuckReason : std::string());
        std::cout << "result: " << result.ResultText() << "\n";
        std::cout << "hash: " << MoveLog::HashText(result.hash) << "\n";
        std::cout << "digest: " << MoveLog::HashText(result.digest) << "\n";
        // One bad play marks the whole level, but the remaining seeds are still played and
        // printed.
        if (result.stuck || result.errorLines > 0) clean = false;
    }
    return clean;
}

// Checks the options before loading anything, so a wrong call fails quickly with 2.
int Play(const PlayOptions& options) {
    if (!options.headless) {
        std::cerr << "play: only headless plays run from the command line; pass --headless\n";
        return 2;
    }
    // True when both or neither are given. With --all-levels and a level, both sides are true;
    // with neither, both are false; either way the call is refused.
    if (options.allLevels == !options.level.empty()) {
        std::cerr << "play: give either --level ID|FILE or --all-levels\n";
        return 2;
    }
    std::string error;
    if (!HeadlessLevels::LoadTables(options.dataDir, error)) {
        std::cerr << "play: " << error << "\n";
        return 2;
    }
    std::vector<std::string> levels;
    // Ids become text so that table levels and a level file go through the same Load call.
    if (options.allLevels) {
        for (int id : HeadlessLevels::LevelIds()) levels.push_back(std::to_string(id));
    } else {
        levels.push_back(options.level);
    }
    bool clean = true;
    std::optional<Progress> progress;
    // Progress appears just for the whole table. The total is in plays, not levels: 200 levels
    // with 3 plays each make 600, and each finished level advances it by 3.
    if (options.allLevels) progress.emplace("play", static_cast<long>(levels.size()) * options.plays);
    for (const auto& what : levels) {
        std::optional<HeadlessLevels::Level> level;
        try {
            // A level that cannot be loaded ends the whole run with 2, whereas an unclean play
            // lets the next level go on.
            level = HeadlessLevels::Load(what, error);
            if (!level) {
                std::cerr << "play: " << error << "\n";
                return 2;
            }
            // PlayLevel stands on the left of && so that it still runs once clean is false;
            // swapped, every level after the first unclean one would be skipped.
            clean = PlayLevel(options, *level) && clean;
            if (progress) progress->Advance(options.plays);
        } catch (const std::exception& failure) {
            std::cerr << "play: " << what << ": " << failure.what() << "\n";
            return 2;
        }
    }
    // Without --strict, unclean plays still give 0 and can be seen just in the printed lines.
    return options.strict && !clean ? 1 : 0;
}

}  // namespace

// The options are bound to members of this shared object, and the callback's copy of the pointer
// keeps it alive until parsing and the play are done.
void AddPlayCommand(CLI::App& root) {
    auto options = std::make_shared<PlayOptions>();
    auto* play =
        root.add_subcommand("play", "seeded plays of a level without a window; prints result:, hash: and digest:");
    play->add_flag("--headless", options->headless, "run without a window (the only way this command runs)");
    play->add_option("--level", options->level, "a level id of the level table, or a level file");
    play->add_flag("--all-levels", options->allLevels, "every level of the level table");
    play->add_option("--seed", options->seed, "the seed of the first play")->capture_default_str();
    // The positive check rejects 0, so each level is played at least once.
    play->add_option("--plays", options->plays, "plays per level, with seeds counting up from --seed")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    play->add_option("--player", options->player, "who picks the moves")
        ->check(CLI::IsMember({"random", "bot"}))
        ->capture_default_str();
    play->add_flag("--strict", options->strict, "exit 1 on any error line or a move that never settles");
    play->add_flag("--bonus", options->bonus, "enter bonus mode when a level asks, and play it to the end");
    play->add_flag("--editor", options->editor,
                   "play the level editor's simulation, as bot stats does: the main page only, the editor's "
                   "flags, pre-level boosters, and no hint search for the bot");
    play->add_flag("--easy", options->easy, "let easy mode start (never on coin levels)");
    play->add_option("--player-level", options->playerLevel,
                     "the player's level the play carries (default: the level's id)");
    play->add_option("--limit", options->limit,
                     "the move limit (seconds on a timed level) in place of the level's")
        ->check(CLI::PositiveNumber);
    AddAssetsDirOption(*play, options->dataDir);
    play->callback([options] { CommandLine::SetExitCode(Play(*options)); });
}

POMVALE_COMMAND("play", AddPlayCommand)

}  // namespace app
