#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/match3/model/QEraseMapData.h"

// Where headless plays find their content: the tables and levels the packer built, read the way
// the game reads them, and level files on disk. A file holds one page, or an array of pages in
// play order (the last is the main page).
class HeadlessLevels {
public:
    struct Level {
        int id = 0;        // 0 for a file on disk
        std::string name;  // the file the pages came from
        std::vector<QEraseMapData> pages;
    };

    HeadlessLevels() = delete;

    // Loads every registered table from the "tables" bundle of dataDir (the build's own when empty).
    // False, with the reason, when the bundle cannot be opened or holds no element rows.
    static bool LoadTables(const std::string& dataDir, std::string& error);
    // A level id of the level table (its file in bundle "levels"), or a path on disk. None, with the
    // reason, when the level cannot be read; a record that is not a level throws QEraseMapDataError.
    static std::optional<Level> Load(const std::string& idOrFile, std::string& error);
    // The pages of a level file's text.
    static std::vector<QEraseMapData> PagesFromText(const std::string& text, const std::string& name);
    // Every id of the level table, in table order.
    static std::vector<int> LevelIds();
};
