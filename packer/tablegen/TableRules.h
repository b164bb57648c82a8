#pragma once

#include "tablegen/CheckTables.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tablegen {

// The levels at which the tutorial introduces each booster, by booster key.
using BoosterTutorials = std::map<std::string, int>;

// What the content rules read besides the row files.
struct TableRuleSettings {
    // The level table is held to its whole-game rules (enough master-mode levels, chests that name
    // chest drops) once it reaches this many rows; a shorter table is still being written.
    int finalLevelCount = 150;
    // Where each booster is introduced; without it the booster unlock levels are not checked.
    std::optional<BoosterTutorials> boosterTutorials;
};

// The rules between rows and tables that the readers of the data rely on and that no column list
// can say: the level table's order, chests and master-mode levels; side-mode runs that lie on
// playable levels; greedy-cave prizes of one group per cave level; booster unlocks on their
// tutorials; candy-gift boosters that name elements; story triggers in the case the story compares;
// avatars and backgrounds that make jigsaws; and a default-group row wherever rows are chosen by
// A/B group. Problems and notes go into the report like those of the cell checks.
void CheckTableRules(const std::filesystem::path& assetsDir, const TableRuleSettings& settings,
                     TableCheckReport& report);

}  // namespace tablegen
