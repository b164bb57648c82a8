/*
 * Implements the commands that check all levels, check one level file, or print a level's board.
 * Each one loads the tables first, since the level code reads them through the shared
 * QTableManager, and then takes its level text from the levels bundle or from disk. The checks
 * collect faults as strings and print them; showing a level builds the maps and prints their text.
 * Exit code 2 means the input could not be loaded, 1 that a level has faults or could not be
 * built, and 0 success.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "game/config/QTableManager.h"
#include "game/config/TableBundle.h"
#include "game/config/tables/QTableLevel.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/tools/LevelChecker.h"
#include "game/tools/editor/QEditorLevelCheck.h"

namespace app {
namespace {

constexpr std::string_view kLevelBundle = "levels";

// The tables a level needs, loaded from the built "tables" bundle; false when it cannot be opened.
bool LoadTables(const std::string& dataDir) {
    // An empty folder name leaves the asset library's data folder as it is.
    if (!dataDir.empty()) engine::AssetLibrary::SetDataFolder(dataDir);
    auto bundle = engine::AssetLibrary::OpenBundle(TableBundle::bundleName);
    if (!bundle) {
        std::cerr << "no tables bundle at "
                  << engine::AssetLibrary::BundleFile(TableBundle::bundleName).string() << "\n";
        return false;
    }
    QTableManager& manager = QTableManager::Instance();
    // The sources must be set before the loop below, which asks the manager to load from them. The
    // language is fixed to "EN", so results do not depend on the device.
    manager.SetSources({TableBundle::FromBundle(bundle), [] { return std::string("EN"); }});
    // A table the bundle does not hold is skipped rather than treated as an error; just the
    // element table is required, by the test after the loop.
    for (const auto& entry : manager.Tables()) {
        std::string key(entry.key);
        if (bundle->Find(manager.AssetName(key), engine::AssetKind::Text) != nullptr)
            manager.LoadOneTable(key);
    }
    if (manager.GetM3Element().entries().empty()) {
        std::cerr << "the tables bundle has no m3_element rows\n";
        return false;
    }
    return true;
}

// Returns nullopt when the file cannot be opened, while an empty file gives an empty string.
// Binary mode keeps the bytes free of line-end translation.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The size test comes first because the subtraction would wrap round for a shorter name. The match
// is case-sensitive: "12bonus" passes, "12Bonus" and "12bonus.json" do not, so callers strip the
// extension first.
bool EndsWithBonus(std::string_view name) {
    constexpr std::string_view bonus = "bonus";
    return name.size() >= bonus.size() && name.substr(name.size() - bonus.size()) == bonus;
}

// Empty text is not a number here. A sign or a dot also fails the test, so ShowLevel takes "12" as
// an id but "-12" or "12.json" as a path. The unsigned char parameter matters because isdigit is
// undefined for negative values.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Keeps the model's own log lines off the console while a check or a dump runs: the report names
// every fault itself, and a dump must be the board alone.
class QuietLog {
public:
    // The destructor switches the console on whatever its state was before, so an inner guard
    // would end the quiet of an outer one early.
    QuietLog() { base::Log::SetConsole(false); }
    ~QuietLog() { base::Log::SetConsole(true); }
};

// The editor's save checks of one level text; the first failing check's message is the fault.
std::vector<std::string> SaveCheckText(std::string_view text, const std::string& file) {
    std::vector<std::string> faults;
    QEditorLevelCheck::CheckText(text, file,
                                 [&faults](const std::string& message) { faults.push_back(message); });
    return faults;
}

// Goes through every row of the level table and carries on after a fault, so one run reports all
// of them. With editor set, the save checks replace LevelChecker and seeds has no effect.
int CheckAllLevels(const std::string& dataDir, int seeds, bool editor) {
    if (!LoadTables(dataDir)) return 2;
    auto levels = engine::AssetLibrary::OpenBundle(kLevelBundle);
    if (!levels) {
        std::cerr << "no levels bundle at " << engine::AssetLibrary::BundleFile(kLevelBundle).string()
                  << "\n";
        return 2;
    }
    const auto& rows = QTableManager::Instance().GetLevel().entries();
    int failed = 0;
    QuietLog quiet;
    for (const auto& row : rows) {
        std::string file = row->LevelFile() + ".json";
        std::vector<std::string> faults;
        // A missing text becomes a fault of that level instead of ending the run.
        auto text = levels->Find(row->LevelFile(), engine::AssetKind::Text)
                        ? levels->LoadText(row->LevelFile())
                        : nullptr;
        if (!text) {
            faults.push_back("not in bundle levels");
        } else if (editor) {
            faults = SaveCheckText(text->Text(), file);
        } else {
            LevelChecker::Options options;
            options.seeds = seeds;
            options.bonus = EndsWithBonus(row->LevelFile());
            faults = LevelChecker::CheckText(text->Text(), file, options);
        }
        // Runs in either mode and even when the text is missing, so one level can report several
        // faults. The bounds themselves pass: 0.0 and 1.0 are accepted, 1.2 is a fault.
        if (row->WinRate() < 0.0f || row->WinRate() > 1.0f)
            faults.push_back("win_rate " + std::to_string(row->WinRate()) + " is not a fraction");
        // Counts levels, not faults: a level with three faults adds one.
        if (!faults.empty()) ++failed;
        for (const auto& fault : faults)
            std::cout << "level " << row->Id() << " " << file << ": " << fault << "\n";
    }
    std::cout << "checked " << rows.size() << " levels, " << failed << " failed\n";
    return failed > 0 ? 1 : 0;
}

// Unlike the check of the whole table, this reads the file from disk, so a level can be checked
// before it is in a bundle or has a row. An unreadable file gives 2, a faulty one 1.
int CheckOneLevel(const std::string& path, const std::string& dataDir, int seeds) {
    if (!LoadTables(dataDir)) return 2;
    auto text = ReadFile(path);
    if (!text) {
        std::cout << path << ": cannot be read\n";
        return 2;
    }
    LevelChecker::Options options;
    options.seeds = seeds;
    // The stem drops folder and extension: "maps/12bonus.json" becomes "12bonus", which is checked
    // as a bonus level.
    options.bonus = EndsWithBonus(std::filesystem::path(path).stem().string());
    std::vector<std::string> faults;
    {
        // The inner scope turns the console log back on before the results are printed.
        QuietLog quiet;
        faults = LevelChecker::CheckText(*text, path, options);
    }
    for (const auto& fault : faults) std::cout << path << ": " << fault << "\n";
    if (faults.empty()) std::cout << path << ": ok\n";
    return faults.empty() ? 0 : 1;
}

// A level id names the level table's file in bundle "levels"; anything else is a path on disk.
int ShowLevel(const std::string& what, int seed, const std::string& dataDir) {
    if (!LoadTables(dataDir)) return 2;
    std::optional<std::string> text;
    std::string name = what;
    if (AllDigits(what)) {
        auto row = QTableManager::Instance().GetLevelByID(std::stoi(what));
        auto levels = engine::AssetLibrary::OpenBundle(kLevelBundle);
        if (!row || !levels) {
            std::cerr << "level " << what << " has no level row or the levels bundle is missing\n";
            return 2;
        }
        name = row->LevelFile() + ".json";
        // If the bundle lacks the file, text stays empty and the test shared with the disk path
        // below reports it.
        if (levels->Find(row->LevelFile(), engine::AssetKind::Text))
            if (auto asset = levels->LoadText(row->LevelFile())) text = std::string(asset->Text());
    } else {
        text = ReadFile(what);
    }
    if (!text) {
        std::cerr << name << ": cannot be read\n";
        return 2;
    }
    QuietLog quiet;
    // Clears the current play and seeds both generators before any map is built, so the same level
    // and seed print the same board. Seeding happens once, outside the loop, so later pages
    // continue the random sequence instead of restarting it.
    QEraseCurrentPlay::Set(nullptr);
    QEraseRandom::SetSeed(seed);
    base::Random::Shared().Seed(static_cast<std::uint32_t>(seed));
    // Parsing and map building may throw. The message is then printed and the result is 1, but
    // boards of earlier pages have already been written.
    try {
        // Every page in play order; the last is the main page.
        for (auto& page : QEraseMapData::PagesFromJsonText(*text, name)) {
            // The page is moved into a shared record, so from here on use record and not page. The
            // extra data and the map are both built from that one record.
            auto record = std::make_shared<const QEraseMapData>(std::move(page));
            auto extra = std::make_shared<QEraseMapExtraData>(record, 1, true);
            QEraseMap map(*record, extra, true);
            std::cout << map.DebugMapText();
        }
    } catch (const std::exception& error) {
        std::cout << name << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Gives other commands, such as the tutorial check, the file-local loader and so the same table
// setup.
bool LoadLevelTables(const std::string& dataDir) { return LoadTables(dataDir); }

void AddLevelsCommand(CLI::App& root) {
    auto* levels = root.add_subcommand("levels", "the shipped levels");
    levels->require_subcommand(1);
    auto* check = levels->add_subcommand("check", "check every level of the level table; exit 1 on a fault");
    auto dir = std::make_shared<std::string>();
    // This initial value is the default when --seeds is not given.
    auto seeds = std::make_shared<int>(20);
    AddAssetsDirOption(*check, *dir);
    check->add_option("--seeds", *seeds, "boards built per level");
    auto editor = std::make_shared<bool>(false);
    check->add_flag("--editor", *editor, "run the level editor's save checks instead");
    check->callback(
        [dir, seeds, editor] { CommandLine::SetExitCode(CheckAllLevels(*dir, *seeds, *editor)); });
}

// Both subcommands bind the same folder string. That is fine because exactly one subcommand must
// be given, so a run fills it for one of them.
void AddLevelCommand(CLI::App& root) {
    auto* level = root.add_subcommand("level", "one level file");
    level->require_subcommand(1);
    auto dir = std::make_shared<std::string>();
    auto file = std::make_shared<std::string>();
    auto seeds = std::make_shared<int>(20);
    auto* check = level->add_subcommand("check", "check one level file; exit 1 naming each fault");
    check->add_option("file", *file, "the level file")->required();
    AddAssetsDirOption(*check, *dir);
    check->add_option("--seeds", *seeds, "boards built");
    check->callback([file, dir, seeds] { CommandLine::SetExitCode(CheckOneLevel(*file, *dir, *seeds)); });

    auto what = std::make_shared<std::string>();
    // A fixed default seed makes repeated runs without --seed print the same board.
    auto seed = std::make_shared<int>(1);
    auto* show = level->add_subcommand("show", "print the board of a level id or file, top row first");
    show->add_option("level", *what, "a level id or a level file path")->required();
    show->add_option("--seed", *seed, "the board's random seed");
    AddAssetsDirOption(*show, *dir);
    show->callback([what, seed, dir] { CommandLine::SetExitCode(ShowLevel(*what, *seed, *dir)); });
}

POMVALE_COMMAND("level", AddLevelCommand)
POMVALE_COMMAND("levels", AddLevelsCommand)

}  // namespace app
