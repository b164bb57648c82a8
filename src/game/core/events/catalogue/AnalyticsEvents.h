#pragma once

// Events that the analytics logic records, one analytics record each.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/ResourceSlot.h"

#include <cstdint>
#include <string>

namespace GameEvents {

// A resource was gained ("resource", change "increase").
struct BI_AddItem : QGameEventBase<BI_AddItem> {
    int itemId{};
    int itemCount{};
    ::ResourceSlot slot{};

    static EventPtr<BI_AddItem> Create(int itemId, int itemCount, ::ResourceSlot slot) {
        auto event = QGameEventBase::Create();
        event->itemId = itemId;
        event->itemCount = itemCount;
        event->slot = slot;
        return event;
    }
    using QGameEventBase::Create;
};

// A resource was spent ("resource", change "decrease").
struct BI_CostItem : QGameEventBase<BI_CostItem> {
    int itemId{};
    int itemCount{};
    ::ResourceSlot slot{};

    static EventPtr<BI_CostItem> Create(int itemId, int itemCount, ::ResourceSlot slot) {
        auto event = QGameEventBase::Create();
        event->itemId = itemId;
        event->itemCount = itemCount;
        event->slot = slot;
        return event;
    }
    using QGameEventBase::Create;
};

// A server time 61 s or more away from the running clock arrived and re-anchored it ("badTime").
struct BI_BadTime : QGameEventBase<BI_BadTime> {};

// Server time became valid, from a source ("serverTime").
struct BI_ServerTime : QGameEventBase<BI_ServerTime> {
    bool success{};
    std::string slot;

    static EventPtr<BI_ServerTime> Create(bool success, std::string slot) {
        auto event = QGameEventBase::Create();
        event->success = success;
        event->slot = std::move(slot);
        return event;
    }
    using QGameEventBase::Create;
};

// A live event was opened ("EventOpen").
struct BI_EventOpen : QGameEventBase<BI_EventOpen> {
    std::string eventName;
    int eventUniqueId{};

    static EventPtr<BI_EventOpen> Create(std::string eventName, int eventUniqueId) {
        auto event = QGameEventBase::Create();
        event->eventName = std::move(eventName);
        event->eventUniqueId = eventUniqueId;
        return event;
    }
    using QGameEventBase::Create;
};

// A live-event reward was granted ("EventReward").
struct BI_EventReward : QGameEventBase<BI_EventReward> {
    std::string eventName;
    int eventUniqueId{};

    static EventPtr<BI_EventReward> Create(std::string eventName, int eventUniqueId) {
        auto event = QGameEventBase::Create();
        event->eventName = std::move(eventName);
        event->eventUniqueId = eventUniqueId;
        return event;
    }
    using QGameEventBase::Create;
};

// A purchase was accepted, with the gems before it ("Iap").
struct BI_Iap : QGameEventBase<BI_Iap> {
    int iapStoreId{};
    std::string packageName;
    std::int64_t oldGemCount{};

    static EventPtr<BI_Iap> Create(int iapStoreId, std::string packageName, std::int64_t oldGemCount) {
        auto event = QGameEventBase::Create();
        event->iapStoreId = iapStoreId;
        event->packageName = std::move(packageName);
        event->oldGemCount = oldGemCount;
        return event;
    }
    using QGameEventBase::Create;
};

// A purchase failed ("iapError").
struct BI_IapError : QGameEventBase<BI_IapError> {
    int errorCode{};

    static EventPtr<BI_IapError> Create(int errorCode) {
        auto event = QGameEventBase::Create();
        event->errorCode = errorCode;
        return event;
    }
    using QGameEventBase::Create;
};

// An error of the store service with its slot ("Error").
struct BI_LogError : QGameEventBase<BI_LogError> {
    std::string error;
    std::string slot;

    // Slot first, error second: the reverse of the fields.
    static EventPtr<BI_LogError> Create(std::string slot, std::string error) {
        auto event = QGameEventBase::Create();
        event->error = std::move(error);
        event->slot = std::move(slot);
        return event;
    }
    using QGameEventBase::Create;
};

// A login ended ("login").
struct BI_Login : QGameEventBase<BI_Login> {
    std::string method;
    bool success{};
    std::string error;

    static EventPtr<BI_Login> Create(std::string method, bool success, std::string error) {
        auto event = QGameEventBase::Create();
        event->method = std::move(method);
        event->success = success;
        event->error = std::move(error);
        return event;
    }
    using QGameEventBase::Create;
};

// A level ended ("PlayLevel").
struct BI_PlayLevel : QGameEventBase<BI_PlayLevel> {
    bool success{};
    bool useBooster{};
    int playLevel{};
    int shuffCount{};
    int failedCount{};
    int easyModeMoveUsed{};

    static EventPtr<BI_PlayLevel> Create(bool success, bool useBooster, int playLevel, int shuffCount,
                                         int failedCount, int easyModeMoveUsed) {
        auto event = QGameEventBase::Create();
        event->success = success;
        event->useBooster = useBooster;
        event->playLevel = playLevel;
        event->shuffCount = shuffCount;
        event->failedCount = failedCount;
        event->easyModeMoveUsed = easyModeMoveUsed;
        return event;
    }
    using QGameEventBase::Create;
};

// An ad failed to show ("showAdFailed:").
struct BI_ShowAdFailed : QGameEventBase<BI_ShowAdFailed> {
    std::string adType;
    std::string reason;

    static EventPtr<BI_ShowAdFailed> Create(std::string adType, std::string reason) {
        auto event = QGameEventBase::Create();
        event->adType = std::move(adType);
        event->reason = std::move(reason);
        return event;
    }
    using QGameEventBase::Create;
};

// An interstitial was shown at a slot ("interstitialAd").
struct BI_ShowInterstitialAd : QGameEventBase<BI_ShowInterstitialAd> {
    std::string slot;

    static EventPtr<BI_ShowInterstitialAd> Create(std::string slot) {
        auto event = QGameEventBase::Create();
        event->slot = std::move(slot);
        return event;
    }
    using QGameEventBase::Create;
};

// A reward video paid out at a slot ("rewardAd").
struct BI_ShowRewardAd : QGameEventBase<BI_ShowRewardAd> {
    std::string slot;

    static EventPtr<BI_ShowRewardAd> Create(std::string slot) {
        auto event = QGameEventBase::Create();
        event->slot = std::move(slot);
        return event;
    }
    using QGameEventBase::Create;
};

// A level-chest claim.
struct BI_Level_Chest : QGameEventBase<BI_Level_Chest> {
    int level{};
    int count{};

    static EventPtr<BI_Level_Chest> Create(int level, int count) {
        auto event = QGameEventBase::Create();
        event->level = level;
        event->count = count;
        return event;
    }
    using QGameEventBase::Create;
};

}  // namespace GameEvents
