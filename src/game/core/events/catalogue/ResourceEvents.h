#pragma once

// Events that give, charge and show the player's resources.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/DropItem.h"
#include "game/core/types/ItemData.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/ResourceSlot.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// How a resource label counts to its next value.
class ILabelUpdateAnim;

namespace GameEvents {

// Give the player an item. slot names the reason for analytics; with sync the labels of the kind show
// the new value at once, without it they wait for a flying icon.
struct UserAddItem : QGameEventBase<UserAddItem> {
    int itemId{};
    ::ItemType itemType{};
    int count{};
    ::ResourceSlot slot{};
    bool sync{};
    std::shared_ptr<const ::DropItem> dropItem;

    // By item id; not a drop entry, and no item kind: the player-data logic resolves the kind from the id.
    static EventPtr<UserAddItem> Create(int itemId, int count, ::ResourceSlot slot, bool sync) {
        auto event = QGameEventBase::Create();
        event->itemId = itemId;
        event->itemType = ::ItemType::INVALID;
        event->count = count;
        event->slot = slot;
        event->sync = sync;
        event->dropItem = nullptr;
        return event;
    }
    // By item kind, for the resources that have one fixed item.
    static EventPtr<UserAddItem> Create(::ItemType itemType, int count, ::ResourceSlot slot, bool sync) {
        auto event = QGameEventBase::Create();
        event->itemId = 0;
        event->itemType = itemType;
        event->count = count;
        event->slot = slot;
        event->sync = sync;
        event->dropItem = nullptr;
        return event;
    }
    // One entry of a rolled reward; its id and count are copied, so a jigsaw piece keeps its puzzle
    // and piece in the entry. No entry gives id and count 0.
    static EventPtr<UserAddItem> Create(std::shared_ptr<const ::DropItem> dropItem, ::ResourceSlot slot,
                                        bool sync) {
        auto event = QGameEventBase::Create();
        event->itemId = dropItem ? dropItem->itemId : 0;
        event->itemType = ::ItemType::INVALID;
        event->count = dropItem ? dropItem->count : 0;
        event->slot = slot;
        event->sync = sync;
        event->dropItem = std::move(dropItem);
        return event;
    }
    using QGameEventBase::Create;
};

// Give several items and fly their icons from the start positions to their counters; onFinish runs
// when every icon has arrived.
struct UserAddItemsWithAnim : QGameEventBase<UserAddItemsWithAnim> {
    std::vector<::ItemData> items;
    std::vector<glm::vec3> startPositions;
    ::ResourceSlot slot{};
    std::function<void()> onFinish;

    // One start position for every icon.
    static EventPtr<UserAddItemsWithAnim> Create(std::vector<::ItemData> items, ::ResourceSlot slot,
                                                 glm::vec3 startPos, std::function<void()> onFinish) {
        return Create(std::move(items), slot, std::vector<glm::vec3>{startPos}, std::move(onFinish));
    }
    static EventPtr<UserAddItemsWithAnim> Create(std::vector<::ItemData> items, ::ResourceSlot slot,
                                                 std::vector<glm::vec3> startPositions,
                                                 std::function<void()> onFinish) {
        auto event = QGameEventBase::Create();
        event->items = std::move(items);
        event->startPositions = std::move(startPositions);
        event->slot = slot;
        event->onFinish = std::move(onFinish);
        return event;
    }
    // One item of a resource kind, by the kind's fixed item id (0 for a kind without one, such as BOOSTER).
    static EventPtr<UserAddItemsWithAnim> Create(::ItemType itemType, int count, ::ResourceSlot slot,
                                                 glm::vec3 startPos, std::function<void()> onFinish);
    static EventPtr<UserAddItemsWithAnim> Create(int itemId, int count, ::ResourceSlot slot,
                                                 glm::vec3 startPos, std::function<void()> onFinish) {
        return Create(std::vector<::ItemData>{{itemId, count}}, slot, startPos, std::move(onFinish));
    }
    using QGameEventBase::Create;
};

// Spends count of a resource when the player has enough and calls callback(true); otherwise the
// matching shop opens and callback(false) runs.
struct UserCheckAndCostItem : QGameEventBase<UserCheckAndCostItem> {
    ::ItemType itemType{};
    int itemId{};
    int count{};
    std::function<void(bool)> callback;
    ::ResourceSlot slot{};
    std::string typeParam;

    // By item id: the kind and its parameter (a booster's name) come from the id's "item" row. An id
    // without a row is logged and leaves the kind INVALID and the parameter empty, which the
    // player-data logic refuses.
    static EventPtr<UserCheckAndCostItem> Create(int itemId, int count, std::function<void(bool)> callback,
                                                 ::ResourceSlot slot);
    // By kind, with the kind's fixed item id and no parameter: a booster cannot be charged this way.
    static EventPtr<UserCheckAndCostItem> Create(::ItemType itemType, int count,
                                                 std::function<void(bool)> callback, ::ResourceSlot slot);
    using QGameEventBase::Create;
};

// Refill energy for gems; start dialogs refresh their energy display.
struct FillEnergy : QGameEventBase<FillEnergy> {};

// The count of one booster changed by changeCount; booster buttons refresh.
struct BoosterChange : QGameEventBase<BoosterChange> {
    std::string boosterId;
    int changeCount{};

    static EventPtr<BoosterChange> Create(std::string id, int count) {
        auto event = QGameEventBase::Create();
        event->boosterId = std::move(id);
        event->changeCount = count;
        return event;
    }
    using QGameEventBase::Create;
};

// A resource label asks for the current value of its kind again.
struct UserResNotify : QGameEventBase<UserResNotify> {
    ::ItemType type{};

    static EventPtr<UserResNotify> Create(::ItemType type) {
        auto event = QGameEventBase::Create();
        event->type = type;
        return event;
    }
    using QGameEventBase::Create;
};

// Resource labels of the kind take animInfo for their next change; with notify each asks for the
// current value at once, so that it arrives with that animation.
struct UserResSyncAnim : QGameEventBase<UserResSyncAnim> {
    ::ItemType type{};
    bool notify{};
    std::shared_ptr<ILabelUpdateAnim> animInfo;

    static EventPtr<UserResSyncAnim> Create(::ItemType type, std::shared_ptr<ILabelUpdateAnim> anim,
                                            bool notify) {
        auto event = QGameEventBase::Create();
        event->type = type;
        event->animInfo = std::move(anim);
        event->notify = notify;
        return event;
    }

    // With a new animation of class A, such as the common count-up.
    template <typename A>
    static EventPtr<UserResSyncAnim> Create(::ItemType type, bool notify) {
        return Create(type, std::make_shared<A>(), notify);
    }
    using QGameEventBase::Create;
};

// Resource labels of the kind stop following the value while items are flying.
struct UserResSyncPause : QGameEventBase<UserResSyncPause> {
    ::ItemType type{};

    static EventPtr<UserResSyncPause> Create(::ItemType type) {
        auto event = QGameEventBase::Create();
        event->type = type;
        return event;
    }
    using QGameEventBase::Create;
};

// Overlay: fly item icons from the start positions to their counters; onFinish(itemId) runs for
// each arrival.
struct PlayAddItemsAnimation : QGameEventBase<PlayAddItemsAnimation> {
    std::vector<::ItemData> items;
    std::vector<glm::vec3> startPositions;
    std::function<void(int)> onFinish;

    static EventPtr<PlayAddItemsAnimation> Create(std::vector<::ItemData> items,
                                                  std::vector<glm::vec3> startPositions,
                                                  std::function<void(int)> onFinish) {
        auto event = QGameEventBase::Create();
        event->items = std::move(items);
        event->startPositions = std::move(startPositions);
        event->onFinish = std::move(onFinish);
        return event;
    }
    // From a map of item id to count, one item per entry in the map's own order.
    template <typename Map>
    requires requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }
    static EventPtr<PlayAddItemsAnimation> Create(const Map& counts, std::vector<glm::vec3> startPositions,
                                                  std::function<void(int)> onFinish) {
        std::vector<::ItemData> items;
        items.reserve(counts.size());
        for (const auto& [itemId, count] : counts)
            items.push_back({static_cast<int>(itemId), static_cast<int>(count)});
        return Create(std::move(items), std::move(startPositions), std::move(onFinish));
    }
    static EventPtr<PlayAddItemsAnimation> Create(int itemId, int count, glm::vec3 startPosition,
                                                  std::function<void(int)> onFinish) {
        return Create(std::vector<::ItemData>{{itemId, count}}, std::vector<glm::vec3>{startPosition},
                      std::move(onFinish));
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
