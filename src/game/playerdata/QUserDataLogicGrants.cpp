// The player-data logic's grants and costs of resources and its energy recovery tick.

#include <algorithm>
#include <stdexcept>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/timers/QTimerManager.h"
#include "game/core/utils/QItemIds.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/GameToolsCalls.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/records/QUserCollectionData.h"

namespace {

using playerdata::CountUpAnimation;

// Used by the callbacks that run later and do not go through the logic's own event component; they
// test it for null before sending.
QEventManager* Bus() { return QEventManager::Instance(); }

}  // namespace

// Accepts an item named by id alone (type INVALID) or by kind alone (id 0) and fills in the other
// half in place through the item table. An unknown id leaves the type INVALID, while a kind
// without a table row throws.
std::string QUserDataLogic::ResolveItemInfo(ItemType& type, int& itemId) {
    std::string text;
    auto& tables = QTableManager::Instance();
    if (type == ItemType::INVALID) {
        if (auto row = tables.GetItemByID(itemId)) {
            type = row->Type();
            text = row->TypeParam();
        }
    }
    // A nonzero id ends here; the text is filled only if the lookup above ran and found a row.
    if (itemId != 0) return text;
    itemId = QItemIds::GetItemIdOfType(type);
    auto row = tables.GetItemByID(itemId);
    if (!row) throw std::runtime_error("no item of kind " + std::string(base::EnumName(type)));
    // The row has the last word on the type, so type, id and parameter all come from the same
    // table entry.
    type = row->Type();
    return row->TypeParam();
}

// The common end of the single and the animated grant: changes the part of the record that holds
// this kind, then marks the items as changed and reports the grant. The sign of count is not
// checked here, so a caller that passes a negative count gets it handed on as it is.
void QUserDataLogic::ApplyAddResource(ItemType type, int itemId, int count, const std::string& typeParam,
                                      const DropItem* dropItem, ResourceSlot slot) {
    // Tested before the record, so an empty grant neither throws without a record nor reaches the
    // analytics.
    if (count == 0) return;
    QUserData* record = userData();
    if (!record) throw std::runtime_error("no player record to grant to");
    // Looked up only in the two booster cases, since other kinds carry no booster name. It throws
    // before the record is touched, which leaves the changed mark and the analytics event out as
    // well.
    auto boosterRow = [&typeParam] {
        auto row = QTableManager::Instance().GetM3BoosterByID(typeParam);
        if (!row) throw std::runtime_error("no booster named \"" + typeParam + "\"");
        return row;
    };
    switch (type) {
        case ItemType::COIN:
            record->ModifyCoins(count);
            break;
        case ItemType::GEM:
            record->ModifyGems(count);
            break;
        case ItemType::ENERGY:
            // A grant passes false here, whereas points recovered over time pass true in
            // EnergyTick.
            record->energyData().IncreaseEnergy(count, false);
            break;
        case ItemType::BOOSTER:
            record->m3UserData().AddBoosterCount(boosterRow()->Id(), count);
            break;
        case ItemType::UNLIMITED_ENERGY:
            record->energyData().IncreaseUnlimitedTimeStamp(count, true);
            break;
        case ItemType::UNLIMITED_BOOSTER:
            record->m3UserData().IncreaseBoosterUnlimitedTimeStamp(boosterRow()->Id(), count);
            break;
        case ItemType::BACKGROUND_F:
        case ItemType::AVATAR_F:
            // The puzzle piece is named by the two parameters of the drop entry; a grant without
            // an entry adds no piece but is still reported below.
            if (dropItem) {
                PuzzleType puzzle =
                    type == ItemType::BACKGROUND_F ? PuzzleType::Background : PuzzleType::Avatar;
                record->collectionData().ObtainPuzzle(puzzle, dropItem->param1, dropItem->param2);
                GetEventComp().Send(GameEvents::ObtainPuzzle::Create(puzzle));
            }
            break;
        // These kinds have no counter in the record, yet they still set the mark and send the
        // analytics event.
        case ItemType::CANDY:
        case ItemType::INVALID:
            break;
    }
    _itemChanged = true;
    GetEventComp().Send(GameEvents::BI_AddItem::Create(itemId, count, slot));
}

// Grants one item and steers the resource display around it: with sync the count-up is sent right
// after the grant, without it the display is paused first and the count-up is left to someone
// else.
void QUserDataLogic::OnUserAddItem(ItemType itemType, int itemId, int count, ResourceSlot slot, bool sync,
                                   const DropItem* dropItem) {
    // The drop entry is copied: the event goes back to its pool once the handlers returned.
    std::optional<DropItem> drop;
    if (dropItem) drop = *dropItem;
    // Has to come before the events, because they carry the kind and it may be INVALID until it is
    // resolved here.
    std::string typeParam = ResolveItemInfo(itemType, itemId);
    // Sent before the record changes, so that the pause is already in place when the new value is
    // published.
    if (!sync) GetEventComp().Send(GameEvents::UserResSyncPause::Create(itemType));
    ApplyAddResource(itemType, itemId, count, typeParam, drop ? &*drop : nullptr, slot);
    if (sync) GetEventComp().Send(GameEvents::UserResSyncAnim::Create(itemType, CountUpAnimation(), true));
}

// Grants everything at once and only then starts the icons, so the record does not depend on the
// animation reaching its end. Each arrival then releases the count-up of its kind.
void QUserDataLogic::OnUserAddItemsWithAnim(const std::vector<ItemData>& items,
                                            const std::vector<glm::vec3>& startPositions, ResourceSlot slot,
                                            std::function<void()> onFinish) {
    // Own copies, because both lists are moved into the animation event below while the arguments
    // are const.
    std::vector<ItemData> flying = items;
    std::vector<glm::vec3> starts = startPositions;
    for (const ItemData& item : flying) {
        // An entry of count 0 grants nothing but stays in the flying list; OnFillEnergy uses this
        // to get an animation and its callback without a grant.
        if (item.count == 0) continue;
        auto row = QTableManager::Instance().GetItemByID(item.itemId);
        if (!row) {
            base::Log::Error("not find item in table");
            continue;
        }
        ItemType kind = row->Type();
        // Only a gain holds the display back until the icon lands.
        if (item.count > 0) GetEventComp().Send(GameEvents::UserResSyncPause::Create(kind));
        ApplyAddResource(kind, row->Id(), item.count, row->TypeParam(), nullptr, slot);
    }
    // Each icon's arrival comes in a later frame: the callback holds values only.
    GetEventComp().Send(GameEvents::PlayAddItemsAnimation::Create(
        std::move(flying), std::move(starts), [onFinish = std::move(onFinish)](int itemId) {
            // Runs on every arrival the animation reports, before the count-up of that item.
            if (onFinish) onFinish();
            auto row = QTableManager::Instance().GetItemByID(itemId);
            if (row && Bus())
                Bus()->Send(GameEvents::UserResSyncAnim::Create(row->Type(), CountUpAnimation(), true));
        }));
}

// Checks the balance and charges in one step, then answers through the callback, which may be
// empty. A balance equal to the price is enough: 100 coins pay a price of 100 and leave 0.
void QUserDataLogic::OnUserCheckAndCostItem(ItemType itemType, int itemId, int count,
                                            std::function<void(bool)> callback, ResourceSlot slot,
                                            const std::string& typeParam) {
    QUserData* record = userData();
    if (!record) throw std::runtime_error("no player record to charge");
    bool paid = false;
    switch (itemType) {
        case ItemType::COIN:
            if (record->GetCoins() >= count) {
                record->ModifyCoins(-count);
                paid = true;
            }
            break;
        case ItemType::GEM:
            if (record->GetGems() >= count) {
                record->ModifyGems(-count);
                // Only gems count towards a daily task, by the amount spent and only once the
                // charge went through.
                GetEventComp().Send(GameEvents::AddTaskProcess::Create(DailyTaskType::cost_gem, count));
                paid = true;
            }
            break;
        case ItemType::ENERGY:
            if (record->energyData().curValue() >= count) {
                record->energyData().DecreaseEnergy(count);
                paid = true;
            }
            break;
        case ItemType::BOOSTER:
            // The booster is found by its name in typeParam, not by itemId; the call both charges
            // and tells whether it could.
            paid = record->m3UserData().CostBooster(typeParam, count);
            break;
        default:
            // Nothing can be charged in this kind; the caller still hears no, so that nothing waits
            // on an answer that never comes.
            base::Log::Error("cannot charge items of kind " + std::string(base::EnumName(itemType)));
            if (callback) callback(false);
            return;
    }
    if (paid) {
        GetEventComp().Send(GameEvents::BI_CostItem::Create(itemId, count, slot));
        if (callback) callback(true);
        _itemChanged = true;
        return;
    }
    // The shop hook runs before the caller hears no, so whatever the callback opens comes after
    // it.
    ShowItemShop(itemType, slot);
    if (callback) callback(false);
}

// Only a lack of gems leads anywhere, and only when the game has installed the hook; for other
// kinds this does nothing.
void QUserDataLogic::ShowItemShop(ItemType type, ResourceSlot slot) {
    if (type == ItemType::GEM && playerdata::GameTools().handleGemNotEnough)
        playerdata::GameTools().handleGemNotEnough(slot);
}

// Refills energy in three steps, each started by the one before: an icon flight that grants
// nothing, the gem charge when it arrives, and the grant once the charge succeeded. The later
// steps go over the event bus.
void QUserDataLogic::OnFillEnergy() {
    engine::Ref<QUserDataLogic> self(this);
    auto paid = [self](bool ok) {
        QUserDataLogic* logic = self.Get();
        QUserData* record = logic ? logic->userData() : nullptr;
        if (!ok || !record || !Bus()) return;
        // Worked out after the payment, so points recovered during the flight are not granted
        // twice: with a maximum of 5 and 3 points by now, 2 are added.
        int missing = record->energyData().maxValue() - record->energyData().curValue();
        Bus()->Send(
            GameEvents::UserAddItem::Create(ItemType::ENERGY, missing, ResourceSlot::BuyEnergy, true));
    };
    auto arrived = [paid] {
        if (!Bus()) return;
        int price =
            playerdata::GameTools().getEnergyRefillPrice ? playerdata::GameTools().getEnergyRefillPrice() : 0;
        Bus()->Send(
            GameEvents::UserCheckAndCostItem::Create(ItemType::GEM, price, paid, ResourceSlot::BuyEnergy));
    };
    GetEventComp().Send(GameEvents::UserAddItemsWithAnim::Create(ItemType::ENERGY, 0, ResourceSlot::BuyEnergy,
                                                                 glm::vec3(0.0f), arrived));
}

// Catches up at once, then again on a half-second timer. The timer holds a Ref and tests it on
// each run, so a tick after the logic is gone does nothing.
void QUserDataLogic::HandleEnergy() {
    EnergyTick();
    engine::Ref<QUserDataLogic> self(this);
    QTimerManager::ScheduleTimedCallback(SceneObject(), 0.5f, [self] {
        if (QUserDataLogic* logic = self.Get()) logic->EnergyTick();
        return false;
    });
}

void QUserDataLogic::EnergyTick() {
    QUserData* record = userData();
    if (!record) return;
    EnergyData& energy = record->energyData();
    if (energy.isFullEnergy()) return;
    // Guards the division below against a recovery time of zero.
    if (energy.recoverCd() == 0) return;
    std::int64_t elapsed = playerdata::Environment().localStableTime() - energy.CdStartByLocalStableTime();
    // Whole points only: with a recovery time of 600 seconds, 1500 elapsed seconds give 2 points
    // and 599 give none. A clock behind the countdown start gives zero or less, which grants
    // nothing.
    std::int64_t recovered = elapsed / energy.recoverCd();
    // A countdown start from a damaged copy can lie so far back that the points outgrow an int;
    // any count this large fills the bar.
    if (recovered >= 1)
        energy.IncreaseEnergy(static_cast<int>(std::min<std::int64_t>(recovered, std::int64_t{1} << 30)),
                              true);
}
