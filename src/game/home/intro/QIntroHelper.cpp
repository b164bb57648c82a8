/*
 * Finds the booster that unlocks at a level: the first table row with that level whose id starts
 * with the wanted kind.
 */
#include "game/home/intro/QIntroHelper.h"

#include "game/config/QTableManager.h"

std::optional<std::string> QIntroHelper::GetIntroBoosterByLevel(int level, bool isPre) {
    const std::string_view kind = isPre ? "pre" : "in";
    for (const auto& row : QTableManager::Instance().GetM3Booster().entries()) {
        if (row && row->UnlockLevel() == level && row->Id().rfind(kind, 0) == 0) return row->Id();
    }
    return std::nullopt;
}
