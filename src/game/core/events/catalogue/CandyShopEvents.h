#pragma once

// Events of the candy shop.

#include "game/core/events/QGameEventBase.h"

#include <functional>

namespace GameEvents {

// Candies won in a level for the candy shop.
struct CandyAdd : QGameEventBase<CandyAdd> {
    int candyCount{};
    bool needAddAnimation{};

    static EventPtr<CandyAdd> Create(int count, bool needAddAnimation) {
        auto event = QGameEventBase::Create();
        event->candyCount = count;
        event->needAddAnimation = needAddAnimation;
        return event;
    }
    using QGameEventBase::Create;
};

// The candy count changed; candy labels refresh.
struct SyncCandyCount : QGameEventBase<SyncCandyCount> {};

// The candy counter was tapped.
struct ClickAddCandy : QGameEventBase<ClickAddCandy> {};

// Open the candy-shop dialog.
struct OpenDaviShopDialog : QGameEventBase<OpenDaviShopDialog> {};

// Claim a candy-shop reward; callback gets whether it worked.
struct DaviShopClaimedReward : QGameEventBase<DaviShopClaimedReward> {
    int rewardId{};
    std::function<void(bool)> callback;

    static EventPtr<DaviShopClaimedReward> Create(int rewardId, std::function<void(bool)> callback) {
        auto event = QGameEventBase::Create();
        event->rewardId = rewardId;
        event->callback = std::move(callback);
        return event;
    }
    using QGameEventBase::Create;
};

// The candy-shop opening dialog closed.
struct DaviShopOpenDialogClose : QGameEventBase<DaviShopOpenDialogClose> {};

}  // namespace GameEvents
