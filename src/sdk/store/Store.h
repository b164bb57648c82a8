#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// A product the game sells, as it registers it with the platform store.
struct StoreProductDefinition {
    std::string productId;
    bool consumable = true;
};

// A registered product as the store knows it: its price in the player's currency.
struct StoreProduct {
    std::string productId;
    std::string localizedPriceString;  // "$4.99", "4,99 €"
    float localizedPrice = 0.0f;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
};

// One completed purchase.
struct StorePurchase {
    std::string transactionId;
    std::string productId;
    std::int64_t timeStamp = 0;  // Unix seconds
};

// Why a purchase did not complete; the names are the store's.
enum class StoreFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* StoreFailureName(StoreFailure failure);

// Why the store could not start.
enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* StoreInitFailureName(StoreInitFailure failure);

// The platform's in-app purchase store. Every answer comes later, on the main thread.
class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(std::vector<StoreProductDefinition> products,
                            std::function<void(std::optional<StoreInitFailure> failure)> done) = 0;
    // A registered product; none before the store started or for an unknown id.
    virtual std::optional<StoreProduct> Product(const std::string& productId) = 0;
    virtual void Purchase(
        const std::string& productId,
        std::function<void(std::optional<StorePurchase> purchase, StoreFailure failure)> done) = 0;
    // Tells the store the game granted a purchase, so that it is not delivered again.
    virtual void ConfirmPending(const std::string& transactionId) = 0;
    // The bought non-consumables, as a refreshed receipt lists them; false when the refresh failed.
    virtual void RefreshReceipt(std::function<void(bool ok, std::vector<StorePurchase> purchases)> done) = 0;
    // "android" or "ios": restoring is the iOS store's.
    virtual std::string Platform() = 0;
};

// The store the game talks to; the app installs it at start-up (the local stand-in here).
class StoreService {
public:
    static Store& Get();
    static bool IsInstalled();
    static void Install(std::unique_ptr<Store> store);
};

}  // namespace sdk
