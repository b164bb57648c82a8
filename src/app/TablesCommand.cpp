#include <cctype>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/config/TableBundle.h"
#include "game/tools/RulesTableLint.h"

namespace app {
namespace {

// Registered tables whose rows come with the feature that reads them, which takes its table out of
// this list when it ships the rows. Every other registered table must ship rows.
const std::set<std::string_view> kLaterFeatureTables = {"tournament", "robot", "endless_treasure"};

// Loads the text table of every language in the bundle, the way a change of language does, and
// prints each one's rows; a table that fails to load or holds fewer rows than the English one (a
// file cut at a row's end still parses) counts as failed. The English table stays loaded.
int CheckEveryLanguage(QTableManager& manager, const std::shared_ptr<engine::AssetBundle>& bundle,
                       std::vector<std::string>& errors) {
    constexpr std::string_view kPrefix = "string_";
    QTableInterface* strings = manager.FindTable(QTableManager::stringTableKey);
    const int englishRows = strings ? strings->RowCount() : 0;
    int failures = 0;
    for (const auto& asset : bundle->Assets()) {
        if (asset.kind != engine::AssetKind::Text || asset.name.rfind(kPrefix, 0) != 0 ||
            asset.name == "string_en")
            continue;
        std::string lang = asset.name.substr(kPrefix.size());
        for (char& c : lang) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        errors.clear();
        manager.SetSources({TableBundle::FromBundle(bundle), [lang] { return lang; }});
        try {
            manager.LoadOneTable(std::string(QTableManager::stringTableKey));
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
        int rows = strings ? strings->RowCount() : 0;
        std::string state = "ok";
        if (!errors.empty())
            state = "FAILED: " + errors.front();
        else if (rows < englishRows)
            state = "FAILED: " + std::to_string(englishRows - rows) + " rows fewer than string_en";
        if (state != "ok") ++failures;
        std::cout << asset.name << "  rows " << rows << "  " << state << "\n";
    }
    manager.SetSources({TableBundle::FromBundle(bundle), [] { return std::string("EN"); }});
    manager.LoadOneTable(std::string(QTableManager::stringTableKey));
    return failures;
}

// Loads every registered table from the built "tables" bundle through the registry, the way
// start-up does, and prints key, rows and column count. Returns 1 when a table fails to load or a
// table that must ship rows has none, 2 when the bundle cannot be opened at all.
int CheckTables(const std::string& dataDir, bool rules) {
    if (!dataDir.empty()) engine::AssetLibrary::SetDataFolder(dataDir);
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetLibrary::OpenBundle(TableBundle::bundleName);
    if (!bundle) {
        std::cerr << "tables check: no tables bundle at "
                  << engine::AssetLibrary::BundleFile(TableBundle::bundleName).string() << "\n";
        return 2;
    }
    QTableManager& manager = QTableManager::Instance();
    manager.SetSources({TableBundle::FromBundle(bundle), [] { return std::string("EN"); }});
    std::vector<std::string> errors;
    int listener = base::Log::AddListener([&](const base::LogEntry& entry) {
        if (entry.level == base::LogLevel::Error || entry.level == base::LogLevel::Exception)
            errors.push_back(entry.message);
    });
    int failures = 0;
    for (const auto& entry : manager.Tables()) {
        errors.clear();
        std::string key(entry.key);
        bool present = bundle->Find(manager.AssetName(key), engine::AssetKind::Text) != nullptr;
        try {
            if (present) manager.LoadOneTable(key);
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
        std::string state = "ok";
        const bool later = kLaterFeatureTables.count(key) > 0;
        if (!errors.empty()) {
            state = "FAILED: " + errors.front();
        } else if (entry.table->RowCount() == 0) {
            state = later ? "empty" : present ? "EMPTY: a shipped table needs rows" : "MISSING";
        }
        if (state != "ok" && state != "empty") ++failures;
        std::cout << key << "  rows " << entry.table->RowCount() << "  MAX_RECORD "
                  << entry.table->ColumnCount() << "  " << state << "\n";
    }
    failures += CheckEveryLanguage(manager, bundle, errors);
    base::Log::RemoveListener(listener);
    if (!manager.GetGameConfigByID("group01")) {
        std::cout << "game_config has no row group01\n";
        ++failures;
    }
    if (rules) {
        // The rules engine's own reading of its tables: actions it has, flag rows it needs.
        auto faults = RulesTableLint::Check();
        for (const auto& fault : faults) std::cout << fault << "\n";
        std::cout << "rules: " << faults.size() << " fault(s)\n";
        if (!faults.empty()) ++failures;
    }
    std::cout << (failures ? "tables check: failed\n" : "tables check: ok\n");
    return failures ? 1 : 0;
}

}  // namespace

void AddTablesCommand(CLI::App& root) {
    auto* tables = root.add_subcommand("tables", "configuration table data");
    tables->require_subcommand(1);
    auto* check =
        tables->add_subcommand("check", "load every registered table and list key, rows and MAX_RECORD");
    auto dir = std::make_shared<std::string>();
    auto rules = std::make_shared<bool>(false);
    AddAssetsDirOption(*check, *dir);
    check->add_flag("--rules", *rules,
                    "also check the message, swap and element tables against the rules engine");
    check->callback([dir, rules] { CommandLine::SetExitCode(CheckTables(*dir, *rules)); });
}

POMVALE_COMMAND("tables", AddTablesCommand)

}  // namespace app
