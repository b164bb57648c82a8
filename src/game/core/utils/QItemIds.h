#pragma once

#include "game/config/tables/QTableItem.h"
#include "game/core/types/ItemType.h"

#include <string_view>

// The fixed item ids behind the player's resource kinds and the boosters: which "item" row a
// kind's count is shown and bought as, and which row a booster name stands for. The game-rules
// facade QGameTools answers GetSubType, GetItemIdOfType and GetBoosterItemId with these, so that
// the event catalogue can use them before the facade exists.
class QItemIds {
public:
    // The row's resource kind.
    static ItemType GetSubType(const QTableItem::Entry& entry) { return entry.Type(); }

    // The item id of a resource kind; 0 for kinds that have no single item (boosters are
    // addressed by their own ids) and for numbers that name no kind.
    static int GetItemIdOfType(ItemType itemType);

    // The item id of a booster name, matched with exact case; -1 (and an error in the log) for
    // any other name.
    static int GetBoosterItemId(std::string_view boosterId);
};
