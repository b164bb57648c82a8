#pragma once

// Events of purchases and the super sale.

#include "game/config/tables/QTableIapStore.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/types/IapBuyError.h"
#include "game/core/types/ReceiptItem.h"

#include <memory>
#include <vector>

namespace GameEvents {

// Start the store service (sent once start-up loading is done).
struct IapInit : QGameEventBase<IapInit> {};

// The store service initialised, or failed to.
struct IapInitDone : QGameEventBase<IapInitDone> {
    bool isSuccess{};

    static EventPtr<IapInitDone> Create(bool isSuccess) {
        auto event = QGameEventBase::Create();
        event->isSuccess = isSuccess;
        return event;
    }
    using QGameEventBase::Create;
};

// Restore purchases.
struct IapRestore : QGameEventBase<IapRestore> {};

// Buy a row of the "iap_store" table; isDebug grants it without the store.
struct BuyProduct : QGameEventBase<BuyProduct> {
    std::shared_ptr<const QTableIapStore::Entry> entry;
    bool isDebug{};

    static EventPtr<BuyProduct> Create(std::shared_ptr<const QTableIapStore::Entry> entry, bool isDebug) {
        auto event = QGameEventBase::Create();
        event->entry = std::move(entry);
        event->isDebug = isDebug;
        return event;
    }
    using QGameEventBase::Create;
};

// The store service ended a purchase, with its completed receipts or its error.
struct BuyProductDone : QGameEventBase<BuyProductDone> {
    bool success{};
    std::vector<::ReceiptItem> receiptList;
    ::IapBuyError error{};
    bool isDebug{};

    static EventPtr<BuyProductDone> Create(bool success, std::vector<::ReceiptItem> receiptList,
                                           ::IapBuyError error, bool isDebug) {
        auto event = QGameEventBase::Create();
        event->success = success;
        event->receiptList = std::move(receiptList);
        event->error = error;
        event->isDebug = isDebug;
        return event;
    }
    using QGameEventBase::Create;
};

// A purchase flow ended; the shop and setting pages refresh.
struct IapBuyBehaviorFinished : QGameEventBase<IapBuyBehaviorFinished> {
    bool isSuccess{};

    static EventPtr<IapBuyBehaviorFinished> Create(bool isSuccess) {
        auto event = QGameEventBase::Create();
        event->isSuccess = isSuccess;
        return event;
    }
    using QGameEventBase::Create;
};

// The super-sale pack was bought; the sale moves on to its next tier.
struct BuySuperSale : QGameEventBase<BuySuperSale> {};

// The player ran short of gems; a super sale may start.
struct SuperSaleTrigger : QGameEventBase<SuperSaleTrigger> {};

// The super-sale state changed.
struct SuperSaleStateChanged : QGameEventBase<SuperSaleStateChanged> {};

}  // namespace GameEvents
