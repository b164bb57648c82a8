/*
 * Answers questions about the super sale by joining the player's record with the sale table, and
 * keeps no state itself. IsOpen and CurrentCfg go through Data, which is null when there is no
 * runtime or no player, so callers must test it.
 */
#include "game/shop/supersale/QSuperSaleHelper.h"

#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QSuperSaleData.h"

QSuperSaleData* QSuperSaleHelper::Data() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    return player ? &player->superSaleData() : nullptr;
}

bool QSuperSaleHelper::IsOpen() {
    if (!QNewTimeUtils::isTimeValid()) return false;
    QSuperSaleData* data = Data();
    return data && data->IsOpen(QNewTimeUtils::GetServerTime());
}

// For a group with rows A, B and C, tier 2 returns B; tier 0 or 4 returns null.
std::shared_ptr<const QTableSuperSale::Entry> QSuperSaleHelper::GetSuperSaleCfg(int group, int tier) {
    int count = 0;
    for (const auto& row : QTableManager::Instance().GetSuperSale().entries()) {
        if (row->Group() != group) continue;
        if (++count == tier) return row;
    }
    return nullptr;
}

std::shared_ptr<const QTableSuperSale::Entry> QSuperSaleHelper::CurrentCfg() {
    QSuperSaleData* data = Data();
    return data ? GetSuperSaleCfg(data->group(), data->tier()) : nullptr;
}
