#pragma once

// Events of the endless treasure.

#include "game/config/tables/QTableIapStore.h"
#include "game/core/events/QGameEventBase.h"

#include <memory>

namespace GameEvents {

// Claim an endless-treasure chest: a free one at once, a paid one after its purchase.
struct ClaimEndlessTreasureReward : QGameEventBase<ClaimEndlessTreasureReward> {
    int chestId{};
    bool isDebug{};

    static EventPtr<ClaimEndlessTreasureReward> Create(int chest, bool isDebug) {
        auto event = QGameEventBase::Create();
        event->chestId = chest;
        event->isDebug = isDebug;
        return event;
    }
    using QGameEventBase::Create;
};

// The purchase of an endless-treasure chest was accepted.
struct AcceptEndlessTreasure : QGameEventBase<AcceptEndlessTreasure> {
    std::shared_ptr<const QTableIapStore::Entry> entry;

    static EventPtr<AcceptEndlessTreasure> Create(std::shared_ptr<const QTableIapStore::Entry> entry) {
        auto event = QGameEventBase::Create();
        event->entry = std::move(entry);
        return event;
    }
    using QGameEventBase::Create;
};

// An endless-treasure chest was claimed.
struct ClaimEndlessTreasureRewardDone : QGameEventBase<ClaimEndlessTreasureRewardDone> {
    int chestId{};

    static EventPtr<ClaimEndlessTreasureRewardDone> Create(int chest) {
        auto event = QGameEventBase::Create();
        event->chestId = chest;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
