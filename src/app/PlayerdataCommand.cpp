#include "app/CommandLine.h"
#include "base/Random.h"
#include "game/config/QTableManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path DefaultTablesDir() {
    if (fs::is_directory("assets/tables")) return "assets/tables";
    return fs::path(POMVALE_SOURCE_DIR) / "assets" / "tables";
}

// A new player's record with the shipped tables, a fixed clock (2024-03-01 12:00:00.123 UTC),
// stable time 0, device "inspect" and engine seed 1, so that two runs print the same document.
int PrintNewRecord(const fs::path& tablesDir, bool compact) {
    if (!fs::is_directory(tablesDir)) {
        std::cerr << "playerdata new: no tables at " << tablesDir.string() << "\n";
        return 2;
    }
    // TODO(feature): the tables through the start-up loading once the runtime wiring lands.
    for (const char* key : {"game_config", "player_avatar", "player_name", "endless_treasure", "iap_store", "event"}) {
        std::ifstream in(tablesDir / (std::string(key) + ".json"), std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        QTableManager::Instance().FindTable(key)->LoadTable(text.str());
    }
    auto& environment = playerdata::Environment();
    environment.utcNowMilliseconds = [] { return std::int64_t{1709294400123}; };
    environment.gameDayDateInt = [] { return 20240301; };
    environment.localDateInt = [] { return 20240301; };
    environment.localStableTime = [] { return std::int64_t{0}; };
    environment.clientId = [] { return std::string("inspect"); };
    base::Random::Shared().Seed(1);
    QUserData record;
    std::cout << playerdata::DumpDocument(record.ToJson(), !compact) << "\n";
    return 0;
}

}  // namespace

void AddPlayerdataCommand(CLI::App& root) {
    auto* playerdata = root.add_subcommand("playerdata", "inspect player records");
    playerdata->require_subcommand(1);
    auto* create = playerdata->add_subcommand("new", "print a new player's record document");
    auto compact = std::make_shared<bool>(false);
    auto dir = std::make_shared<std::string>(DefaultTablesDir().string());
    create->add_flag("--compact", *compact, "one line instead of indented");
    create->add_option("--tables", *dir, "folder of the tables bundle's files");
    create->callback([compact, dir] { CommandLine::SetExitCode(PrintNewRecord(*dir, *compact)); });
}

POMVALE_COMMAND("playerdata", AddPlayerdataCommand)

}  // namespace app
