/*
 * Answers questions about the garden by looking up the player record, the event record and the
 * flower row at each call, keeping no state of its own. Without a player the garden record is null
 * and the checks built on it answer false, while row lookups still work with the default test
 * group.
 */
#include "game/events/mini_garden/QMiniGardenHelper.h"

#include "game/config/QGameConfig.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/events/live/QEventControlLogic.h"
#include "game/events/live/QEventHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/EventData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QMiniGardenData.h"

namespace {

QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

}  // namespace

QMiniGardenData* QMiniGardenHelper::MiniGardenData() {
    QUserData* player = Player();
    return player ? &player->miniGardenData() : nullptr;
}

std::shared_ptr<const QTableMiniGarden::Entry> QMiniGardenHelper::GetMiniGardenEntry(int rewardId) {
    QUserData* player = Player();
    return QMiniGardenData::FindFlowerRow(rewardId,
                                          player ? player->abTestGroup() : QGameConfig::DefaultABGroup);
}

bool QMiniGardenHelper::IsEventRunning() {
    EventData* record = QEventHelper::GetEventData(EVENT_TYPE);
    return record && record->state() == static_cast<int>(QEventControlLogic::EventState::Open);
}

bool QMiniGardenHelper::IsEventOpen(bool network) {
    QMiniGardenData* garden = MiniGardenData();
    // The offline test applies only when the caller passes network; with false, a long time
    // offline does not close the event.
    return IsEventRunning() && garden && garden->isPopStart() &&
           !(network && QGameTools::IsLongTimeOffline());
}

bool QMiniGardenHelper::IsWaterFull() {
    QMiniGardenData* garden = MiniGardenData();
    if (!garden) return false;
    auto row = GetMiniGardenEntry(garden->rewardId());
    // At least, not equal, so a count past the need is still full: 6 of 5 gives true.
    return row && garden->constantWinTimes() >= row->WinTimes();
}
