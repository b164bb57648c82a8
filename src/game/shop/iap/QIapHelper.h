#pragma once

#include <memory>
#include <string>

#include "game/config/tables/QTableIapStore.h"
#include "game/home/rewards/QDropHelper.h"

// Kinds of shop rows, as the store table's "type" column names them.
POMVALE_ENUM(IapItemType, int, Package = 0, Gem = 1, Beginner = 2, More = 3, Endless_Treasure = 4,
             SuperSale = 5)

// Queries over the store table.
class QIapHelper {
public:
    using Row = std::shared_ptr<const QTableIapStore::Entry>;

    // The first row whose Android or iOS product id equals id ignoring case.
    static Row GetIapEntryByProductId(const std::string& id);
    // The id of the first row whose product id equals id exactly; -1 when none.
    static int FindIapIdByProductId(const std::string& id);
    // Both drops of the row rolled once, counts of one item added up; empty for no row.
    static QDropHelper::DropDict GetIapEntryDrop(const QTableIapStore::Entry* row);
    static std::string GetIapEntryProductId(const QTableIapStore::Entry& row) {
        return row.ProductIdentifierAndroid();
    }
    static bool IsPackageCanBuy(const QTableIapStore::Entry& row);
    static bool IsConsumeIapType(const QTableIapStore::Entry& row) { return row.StoreType() == "Consume"; }
    static bool IsNoConsumeIapType(const QTableIapStore::Entry& row) {
        return row.StoreType() == "NoConsume";
    }
    static bool IsRemoveAdIap(const QTableIapStore::Entry&) { return false; }
    // Whether the row's type names that kind, ignoring case.
    static bool IsType(const QTableIapStore::Entry& row, IapItemType type);
};
