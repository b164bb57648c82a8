/*
 * Gets tables and level pages ready for plays that have no window. LoadTables comes first, because
 * Load and LevelIds read the level table through QTableManager. Load turns either an id or a path
 * into raw text, and both routes then share one parsing step and one error for text that could not
 * be read.
 */
#include "game/match3/headless/HeadlessLevels.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Json.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "game/config/QTableManager.h"
#include "game/config/TableBundle.h"
#include "game/config/tables/QTableLevel.h"
#include "game/config/tables/QTableM3Element.h"
#include "game/core/types/QElementGroup.h"
#include "game/core/types/QElementName.h"

namespace {

constexpr std::string_view kLevelBundle = "levels";

bool AllDigits(const std::string& text) {
    // Empty text counts as no id. The unsigned char parameter matters because isdigit is undefined
    // for negative values.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool HeadlessLevels::LoadTables(const std::string& dataDir, std::string& error) {
    if (!dataDir.empty()) engine::AssetLibrary::SetDataFolder(dataDir);
    auto bundle = engine::AssetLibrary::OpenBundle(TableBundle::bundleName);
    if (!bundle) {
        error = "no tables bundle at " + engine::AssetLibrary::BundleFile(TableBundle::bundleName).string();
        return false;
    }
    QTableManager& manager = QTableManager::Instance();
    // The manager needs its sources before the loop below asks it to load anything.
    manager.SetSources({TableBundle::FromBundle(bundle), [] { return std::string("EN"); }});
    for (const auto& entry : manager.Tables()) {
        std::string key(entry.key);
        // A registered table that the bundle lacks is skipped without an error; only missing
        // element rows, checked below, fail the load.
        if (bundle->Find(manager.AssetName(key), engine::AssetKind::Text) != nullptr)
            manager.LoadOneTable(key);
    }
    if (manager.GetM3Element().entries().empty()) {
        error = "the tables bundle has no m3_element rows";
        return false;
    }
    return true;
}

std::vector<QEraseMapData> HeadlessLevels::PagesFromText(const std::string& text, const std::string& name) {
    return QEraseMapData::PagesFromJsonText(text, name);
}

std::optional<HeadlessLevels::Level> HeadlessLevels::Load(const std::string& idOrFile, std::string& error) {
    Level level;
    std::optional<std::string> text;
    // Digits alone mean an id: "12" is looked up in the table, while "12.json" or "./12" is opened
    // as a file.
    if (AllDigits(idOrFile)) {
        level.id = std::stoi(idOrFile);
        auto row = QTableManager::Instance().GetLevelByID(level.id);
        if (!row) {
            error = "level " + idOrFile + " has no row in the level table";
            return std::nullopt;
        }
        // The extension is only for the name shown in messages; the bundle is searched by the bare
        // LevelFile.
        level.name = row->LevelFile() + ".json";
        auto levels = engine::AssetLibrary::OpenBundle(kLevelBundle);
        if (levels && levels->Find(row->LevelFile(), engine::AssetKind::Text))
            if (auto asset = levels->LoadText(row->LevelFile())) text = std::string(asset->Text());
    } else {
        level.name = idOrFile;
        std::ifstream in(idOrFile, std::ios::binary);
        if (in) {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            text = bytes.str();
        }
    }
    // An empty file still gives a text, so it passes here and is left to the parser.
    if (!text) {
        error = level.name + ": cannot be read";
        return std::nullopt;
    }
    level.pages = PagesFromText(*text, level.name);
    return level;
}

std::vector<int> HeadlessLevels::LevelIds() {
    std::vector<int> ids;
    for (const auto& row : QTableManager::Instance().GetLevel().entries()) ids.push_back(row->Id());
    return ids;
}
