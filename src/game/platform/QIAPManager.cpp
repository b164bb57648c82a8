/*
 * Connects the shop's table rows to the platform store and turns the store's answers into game
 * events. Init must succeed first: until OnInitialized sets the flag, purchases end at once with
 * NotInitialized, restores answer false and prices come from the table. Store answers may arrive
 * on another thread, so each is moved to the main thread before it touches the manager or sends an
 * event. Those callbacks hold a Ref to the manager and check it again when they run.
 */
#include "game/platform/QIAPManager.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/World.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/ui/overlays/QMainThreadRunner.h"
#include "sdk/store/Store.h"

namespace {

// With no event manager in existence the event is dropped.
void Send(EventPtr<QGameEvent> event) {
    if (QEventManager* bus = QEventManager::Existing()) bus->Send(std::move(event));
}

sdk::Store& Store() { return sdk::StoreService::Get(); }

}  // namespace

std::string QIAPManager::FallbackPrice(const QTableIapStore::Entry& row) {
    return fmt::format("${:.2f}", row.PurchaseDollar());
}

void QIAPManager::Init() {
    // Set on the first call and not cleared by a failure, so the products are registered once and
    // a later Init does nothing.
    if (_initStarted) return;
    _initStarted = true;
    std::vector<sdk::StoreProductDefinition> products;
    for (const auto& row : QTableManager::Instance().GetIapStore().entries()) {
        const std::string& id = row->ProductIdentifierAndroid();
        if (id.empty()) continue;
        // The flag marks a consumable product; a row with any other StoreType is left out, as is
        // one without an id.
        if (row->StoreType() == "Consume")
            products.push_back({id, true});
        else if (row->StoreType() == "NoConsume")
            products.push_back({id, false});
    }
    engine::Ref<QIAPManager> self(this);
    Store().Initialize(std::move(products), [self](std::optional<sdk::StoreInitFailure> failure) {
        // The store may answer from its own thread.
        QMainThreadRunner::CallInMainThread([self, failure] {
            if (!self) return;
            if (!failure) {
                self->OnInitialized();
                return;
            }
            // After a failure _initialized stays false and IapInitDone is not sent, so prices keep
            // coming from the table.
            const std::string reason = sdk::StoreInitFailureName(*failure);
            Send(GameEvents::DebugSetValue::Create("Iap", "OnInitializeFailed error: " + reason));
            Send(GameEvents::BI_LogError::Create("iapInit", reason));
        });
    });
}

void QIAPManager::OnInitialized() {
    // Set before the events go out, so that a listener asking for a price or a purchase in its
    // handler finds the store ready.
    _initialized = true;
    Send(GameEvents::IapInitDone::Create(true));
    Send(GameEvents::DebugSetValue::Create("Iap", "OnInitializeSuccess"));
}

// Returns a copy, owned by the caller, or null when the store has not started or does not know the
// id.
std::unique_ptr<sdk::StoreProduct> QIAPManager::FindProduct(const QTableIapStore::Entry& row) const {
    if (!_initialized) return nullptr;
    auto product = Store().Product(row.ProductIdentifierAndroid());
    if (!product) {
        base::Log::Info("the product is null");
        return nullptr;
    }
    return std::make_unique<sdk::StoreProduct>(*product);
}

void QIAPManager::BuyProduct(const QTableIapStore::Entry& row) {
    if (!_initialized) {
        FinishedBuy(false, IapBuyError::NotInitialized, {});
        return;
    }
    auto product = FindProduct(row);
    // A product the store knows but does not offer for sale ends the same way as an unknown one.
    if (!product || !product->availableToPurchase) {
        FinishedBuy(false, IapBuyError::NoProduct, {});
        return;
    }
    QLog(fmt::format("Purchasing product: '{0}'", product->productId));
    engine::Ref<QIAPManager> self(this);
    Store().Purchase(
        product->productId, [self](std::optional<sdk::StorePurchase> purchase, sdk::StoreFailure failure) {
            QMainThreadRunner::CallInMainThread([self, purchase, failure] {
                if (!self) return;
                if (!purchase) {
                    self->FinishedBuy(false, IapBuyError::NetWorkError, {});
                    Send(GameEvents::BI_LogError::Create("iapFailed", sdk::StoreFailureName(failure)));
                    return;
                }
                // The receipt is handed over once: the store is told at once, so that a restart does
                // not deliver the same transaction a second time.
                Store().ConfirmPending(purchase->transactionId);
                self->FinishedBuy(
                    true, IapBuyError::None,
                    {ReceiptItem{purchase->transactionId, purchase->productId, purchase->timeStamp}});
            });
        });
}

void QIAPManager::FinishedBuy(bool success, IapBuyError error, std::vector<ReceiptItem> receipts) {
    Send(GameEvents::BuyProductDone::Create(success, std::move(receipts), error, false));
}

// Falls back to the table also when the store has started but lacks the product. The fallback here
// has no fixed decimals: 4.5 gives $4.5, where FallbackPrice gives $4.50.
std::string QIAPManager::GetProductPrice(const QTableIapStore::Entry& row) const {
    if (_initialized) {
        if (auto product = FindProduct(row)) return product->localizedPriceString;
    } else {
        base::Log::Info("products is null");
    }
    return fmt::format("${}", row.PurchaseDollar());
}

float QIAPManager::GetProductPriceMoney(const QTableIapStore::Entry& row) const {
    if (auto product = FindProduct(row)) return product->localizedPrice;
    return row.PurchaseDollar();
}

std::vector<float> QIAPManager::GetStorePriceList() const {
    std::vector<float> prices;
    for (const auto& row : QTableManager::Instance().GetIapStore().entries()) {
        // Store prices and table dollars can stand side by side, since each row falls back alone.
        if (base::EqualsIgnoreCase(row->Type(), "Gem")) prices.push_back(GetProductPriceMoney(*row));
    }
    return prices;
}

// Answers through the callback: at once with false when the store has not started or the platform
// is not ios, otherwise after the receipt refresh. A true answer with an empty list means that
// there was nothing to restore.
void QIAPManager::RestorePurchases(RestoreCallback callback) {
    if (!_initialized) {
        QLog("RestorePurchases FAIL. Not initialized.");
        if (callback) callback(false, {});
        return;
    }
    const std::string platform = Store().Platform();
    if (platform != "ios") {
        QLog("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
        if (callback) callback(false, {});
        return;
    }
    engine::Ref<QIAPManager> self(this);
    Store().RefreshReceipt([self, callback](bool ok, std::vector<sdk::StorePurchase> purchases) {
        QMainThreadRunner::CallInMainThread([self, callback, ok, purchases] {
            if (!ok) {
                // Only the log needs the manager; the callback is answered even after the manager
                // is gone.
                if (self) self->QLog("RefreshAppReceipt failed");
                if (callback) callback(false, {});
                return;
            }
            std::vector<ReceiptItem> receipts;
            for (const auto& purchase : purchases)
                receipts.push_back({purchase.transactionId, purchase.productId, purchase.timeStamp});
            if (self)
                self->QLog(fmt::format(
                    "RefreshAppReceipt: {0}. If no further messages, no purchases available to restore.",
                    receipts.size()));
            if (callback) callback(true, std::move(receipts));
        });
    });
}

POMVALE_COMPONENT(QIAPManager, "QIAPManager", QComponentBase)
