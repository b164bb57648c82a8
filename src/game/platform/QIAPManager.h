#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/config/tables/QTableIapStore.h"
#include "game/core/base/Singleton.h"
#include "game/core/types/IapBuyError.h"
#include "game/core/types/ReceiptItem.h"

namespace sdk {
struct StoreProduct;
}

// The game's side of the platform store: it registers the shop's products, starts purchases,
// reads the store's localized prices and reports every purchase's outcome as BuyProductDone.
// Before the store has started, prices fall back to the table's dollar price.
class QIAPManager : public Singleton<QIAPManager> {
public:
    using RestoreCallback = std::function<void(bool ok, std::vector<ReceiptItem> receipts)>;

    void Init();
    bool IsInitialized() const { return _initialized; }
    void BuyProduct(const QTableIapStore::Entry& row);
    void FinishedBuy(bool success, IapBuyError error, std::vector<ReceiptItem> receipts);
    std::string GetProductPrice(const QTableIapStore::Entry& row) const;
    float GetProductPriceMoney(const QTableIapStore::Entry& row) const;
    // The prices of the gem packs, in table order.
    std::vector<float> GetStorePriceList() const;
    void RestorePurchases(RestoreCallback callback);

    // The dollar fallback as the shop shows it before the store starts: "$" and two decimals.
    static std::string FallbackPrice(const QTableIapStore::Entry& row);

private:
    std::unique_ptr<sdk::StoreProduct> FindProduct(const QTableIapStore::Entry& row) const;
    void OnInitialized();

    bool _initialized = false;
    bool _initStarted = false;
};
