/*
 * Checks the tutorial templates from the command line and turns the outcome into an exit code. The
 * command's callback runs CheckIntros, which loads the tables, opens the levels bundle and hands
 * IntroChecker a set of lookup functions, so the checker reaches assets and strings through them.
 * Faults go to standard output, setup errors to standard error.
 */
#include <iostream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/tools/IntroChecker.h"

namespace app {
namespace {

// Returns 2 when the tables or the levels bundle cannot be opened, 1 when the report has faults
// and 0 otherwise.
int CheckIntros(const std::string& dataDir, int seeds) {
    if (!LoadLevelTables(dataDir)) return 2;
    auto levels = engine::AssetLibrary::OpenBundle("levels");
    if (!levels) {
        std::cerr << "no levels bundle under " << engine::AssetLibrary::DataFolder().string()
                  << "\n";
        return 2;
    }
    // Must follow LoadLevelTables, which gives the table manager its sources.
    QTableManager::Instance().LoadStringTable();
    engine::World world;
    world.MakeCurrent();
    IntroChecker::Sources sources;
    sources.seeds = seeds;
    sources.loadTemplate = [](const std::string& path) {
        return engine::AssetLibrary::LoadBuiltin<engine::Template>(path);
    };
    sources.loadLevel = [levels](const std::string& file) -> std::optional<std::string> {
        // A name the bundle lacks is answered with nullopt before any load is tried.
        if (!levels->Find(file, engine::AssetKind::Text)) return std::nullopt;
        auto text = levels->LoadText(file);
        return text ? std::optional<std::string>(std::string(text->Text())) : std::nullopt;
    };
    sources.hasEnglish = [](const std::string& key) {
        auto row = QTableManager::Instance().GetStringByID(key);
        // A row whose value is empty counts as having no English, just like a key with no row.
        return row && !row->strCol[QTableString::ID_VALUE].empty();
    };
    base::Log::SetConsole(false);
    const IntroChecker::Report report = IntroChecker::Check(sources);
    base::Log::SetConsole(true);
    for (const std::string& fault : report.faults) std::cout << fault << "\n";
    std::cout << "checked " << report.tutorials << " tutorials, " << report.steps << " steps, "
              << report.faults.size() << " faults\n";
    return report.faults.empty() ? 0 : 1;
}

}  // namespace

// The options live in shared pointers because the callback runs after this function has returned.
void AddIntrosCommand(CLI::App& root) {
    auto* intros = root.add_subcommand("intros", "the shipped tutorials");
    intros->require_subcommand(1);
    auto* check = intros->add_subcommand("check", "check every tutorial template; exit 1 naming each fault");
    auto dir = std::make_shared<std::string>();
    auto seeds = std::make_shared<int>(20);
    AddAssetsDirOption(*check, *dir);
    check->add_option("--seeds", *seeds, "start boards built per board tutorial");
    check->callback([dir, seeds] { CommandLine::SetExitCode(CheckIntros(*dir, *seeds)); });
}

POMVALE_COMMAND("intros", AddIntrosCommand)

}  // namespace app
