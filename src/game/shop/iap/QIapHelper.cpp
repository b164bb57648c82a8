/*
 * Answers questions about store rows: which row a product id belongs to, what its drops bring, and
 * whether its limit still allows a purchase. The queries keep no state; they read the table, the
 * row and the player's purchase counts.
 */
#include "game/shop/iap/QIapHelper.h"

#include "base/Text.h"
#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/RecordEnvironment.h"

QIapHelper::Row QIapHelper::GetIapEntryByProductId(const std::string& id) {
    for (const auto& row : QTableManager::Instance().GetIapStore().entries()) {
        if (base::EqualsIgnoreCase(row->ProductIdentifierAndroid(), id) ||
            base::EqualsIgnoreCase(row->ProductIdentifierIos(), id))
            return row;
    }
    return nullptr;
}

// The player record counts purchases by the same look-up, so it lives beside the record.
int QIapHelper::FindIapIdByProductId(const std::string& id) { return playerdata::FindIapIdByProductId(id); }

QDropHelper::DropDict QIapHelper::GetIapEntryDrop(const QTableIapStore::Entry* row) {
    QDropHelper::DropDict items;
    if (!row) return items;
    for (int dropId : {row->GetDropByIndex(0), row->GetDropByIndex(1)}) {
        if (dropId <= 0) continue;
        auto rolled = QDropHelper::GetDropItems(dropId, false);
        if (!rolled) continue;
        // Two drops may bring the same item: 2 and 3 of one id become a single entry of 5 rather
        // than the second overwriting the first.
        for (const auto& [itemId, item] : *rolled) {
            auto found = items.find(itemId);
            if (found == items.end())
                items[itemId] = item;
            else
                found.value().count += item.count;
        }
    }
    return items;
}

bool QIapHelper::IsPackageCanBuy(const QTableIapStore::Entry& row) {
    // A limit of 0 means unlimited. With a limit of 3, 2 purchases still allow one more and 3
    // refuse; without player data the count is 0.
    if (row.BuyLimit() == 0) return true;
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    const int bought = player ? player->iapData().GetPackageBuyTimes(row.Id()) : 0;
    return bought < row.BuyLimit();
}

bool QIapHelper::IsType(const QTableIapStore::Entry& row, IapItemType type) {
    return base::EqualsIgnoreCase(row.Type(), base::EnumName(type));
}
