/*
 * Derives the shop's state and the next reward from the event record, the player record and the
 * reward track, afresh on each call.
 */
#include "game/events/davi_shop/QDaviShopHelper.h"

#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/events/live/QEventControlLogic.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/EventData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDaviShopData.h"

QDaviShopData* QDaviShopHelper::DaviShopData() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    QUserData* player = runtime ? runtime->UserData().get() : nullptr;
    return player ? &player->DaviShopData() : nullptr;
}

bool QDaviShopHelper::IsEventRunning() {
    EventData* record = QEventHelper::GetEventData(EVENT_TYPE);
    return record && record->state() == static_cast<int>(QEventControlLogic::EventState::Open);
}

bool QDaviShopHelper::IsEventOpen(bool network) {
    QDaviShopData* shop = DaviShopData();
    // Running alone is not enough: the opening pop-up must have been marked as shown. The offline
    // test applies only when the caller asks for it.
    return IsEventRunning() && shop && shop->isPopStart() && !(network && QGameTools::IsLongTimeOffline());
}

int QDaviShopHelper::GetNoClaimedReward() {
    const auto& track = QTableManager::Instance().GetEventDaviShop().entries();
    if (track.empty()) return 0;
    QDaviShopData* shop = DaviShopData();
    for (const auto& row : track)
        if (!shop || !shop->IsRewardClaimed(row->Id())) return row->Id();
    return track.back()->Id();
}

int QDaviShopHelper::GetMaxReward() {
    const auto& track = QTableManager::Instance().GetEventDaviShop().entries();
    return track.empty() ? 0 : track.back()->Id();
}
