#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "app/CommandLine.h"
#include "base/Log.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Tables whose rows ship now; any other table without rows is listed as empty until the feature
// that reads it brings them.
const std::set<std::string_view> kShippedTables = {"game_config", "item", "m3_booster", "m3_goal",
                                                   "m3_encourage"};

// Loads every registered table through the registry, the way start-up does, and prints key, rows
// and column count. Returns 1 when a table fails to load or a shipped table is missing, 2 when the
// tables cannot be found at all.
int CheckTables(const fs::path& tablesDir) {
    if (!fs::is_directory(tablesDir)) {
        std::cerr << "tables check: no tables at " << tablesDir.string() << "\n";
        return 2;
    }
    // TODO(feature): read the built "tables" bundle through engine/assets; until it exists the
    // bundle's files are read from the assets source folder, which the packer copies unchanged.
    QTableManager& manager = QTableManager::Instance();
    manager.SetSources({[&](std::string_view name) -> std::optional<std::string> {
                            std::ifstream in(tablesDir / (std::string(name) + ".json"), std::ios::binary);
                            if (!in) return std::nullopt;
                            std::stringstream text;
                            text << in.rdbuf();
                            return text.str();
                        },
                        [] { return std::string("EN"); }});
    std::vector<std::string> errors;
    int listener = base::Log::AddListener([&](const base::LogEntry& entry) {
        if (entry.level == base::LogLevel::Error) errors.push_back(entry.message);
    });
    int failures = 0;
    for (const auto& entry : manager.Tables()) {
        errors.clear();
        std::string key(entry.key);
        bool present = fs::exists(tablesDir / (manager.AssetName(key) + ".json"));
        try {
            if (present) manager.LoadOneTable(key);
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
        std::string state = "ok";
        if (!present) {
            state = kShippedTables.count(key) ? "MISSING" : "empty";
        } else if (!errors.empty()) {
            state = "FAILED: " + errors.front();
        }
        if (state != "ok" && state != "empty") ++failures;
        std::cout << key << "  rows " << entry.table->RowCount() << "  MAX_RECORD "
                  << entry.table->ColumnCount() << "  " << state << "\n";
    }
    base::Log::RemoveListener(listener);
    if (!manager.GetGameConfigByID("group01")) {
        std::cout << "game_config has no row group01\n";
        ++failures;
    }
    std::cout << (failures ? "tables check: failed\n" : "tables check: ok\n");
    return failures ? 1 : 0;
}

fs::path DefaultTablesDir() {
    if (fs::is_directory("assets/tables")) return "assets/tables";
    return fs::path(POMVALE_SOURCE_DIR) / "assets" / "tables";
}

}  // namespace

void AddTablesCommand(CLI::App& root) {
    auto* tables = root.add_subcommand("tables", "configuration table data");
    tables->require_subcommand(1);
    auto* check =
        tables->add_subcommand("check", "load every registered table and list key, rows and MAX_RECORD");
    auto dir = std::make_shared<std::string>(DefaultTablesDir().string());
    check->add_option("--tables", *dir, "folder of the tables bundle's files");
    check->callback([dir] { CommandLine::SetExitCode(CheckTables(*dir)); });
}

POMVALE_COMMAND("tables", AddTablesCommand)

}  // namespace app
