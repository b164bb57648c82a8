#include "game/core/events/catalogue/ResourceEvents.h"

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/core/utils/QItemIds.h"

namespace GameEvents {

EventPtr<UserAddItemsWithAnim> UserAddItemsWithAnim::Create(::ItemType itemType, int count,
                                                            ::ResourceSlot slot, glm::vec3 startPos,
                                                            std::function<void()> onFinish) {
    return Create(QItemIds::GetItemIdOfType(itemType), count, slot, startPos, std::move(onFinish));
}

EventPtr<UserCheckAndCostItem> UserCheckAndCostItem::Create(int itemId, int count,
                                                            std::function<void(bool)> callback,
                                                            ::ResourceSlot slot) {
    auto event = QGameEventBase::Create();
    event->itemId = itemId;
    event->count = count;
    event->callback = std::move(callback);
    event->slot = slot;
    // Callers pass ids of the "item" table; one that is missing must not charge a stale kind.
    if (auto entry = QTableManager::Instance().GetItemByID(itemId)) {
        event->itemType = QItemIds::GetSubType(*entry);
        event->typeParam = entry->TypeParam();
    } else {
        base::Log::Errorf("UserCheckAndCostItem: item {} is not in the item table", itemId);
        event->itemType = ::ItemType::INVALID;
        event->typeParam.clear();
    }
    return event;
}

EventPtr<UserCheckAndCostItem> UserCheckAndCostItem::Create(::ItemType itemType, int count,
                                                            std::function<void(bool)> callback,
                                                            ::ResourceSlot slot) {
    auto event = QGameEventBase::Create();
    event->itemType = itemType;
    event->itemId = QItemIds::GetItemIdOfType(itemType);
    event->count = count;
    event->callback = std::move(callback);
    event->slot = slot;
    event->typeParam.clear();
    return event;
}

}  // namespace GameEvents
