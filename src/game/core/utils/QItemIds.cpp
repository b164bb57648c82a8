/*
 * Maps resource kinds and booster names to item ids through two fixed tables, with different
 * answers for a miss: 0 for a kind, -1 for a name.
 */
#include "game/core/utils/QItemIds.h"

#include "base/Log.h"

#include <array>
#include <utility>

int QItemIds::GetItemIdOfType(ItemType itemType) {
    // Indexed by the kind's number; 4 and 5 name no kind, and boosters have no single item.
    static constexpr std::array<int, 12> kIds{0, 1, 2, 3, 0, 0, 0, 4, 0, 33, 34, 10};
    int kind = static_cast<int>(itemType);
    // Keeps the index inside the table: kind 7 gives 4, kind 11 gives 10, and kind 12 gives 0
    // without a lookup.
    if (kind < 1 || kind >= static_cast<int>(kIds.size())) return 0;
    return kIds[static_cast<std::size_t>(kind)];
}

int QItemIds::GetBoosterItemId(std::string_view boosterId) {
    static constexpr std::array<std::pair<std::string_view, int>, 8> kBoosters{{
        {"pre_line_erase", 20},
        {"pre_small_erase", 21},
        {"pre_bomb_erase", 22},
        {"pre_color_erase", 23},
        {"in_one_erase", 24},
        {"in_cannon", 25},
        {"in_arrow", 26},
        {"in_shuffle", 27},
    }};
    for (const auto& [name, id] : kBoosters)
        if (name == boosterId) return id;
    base::Log::Error("无效的bossterId");
    return -1;
}
