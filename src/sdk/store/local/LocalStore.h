#pragma once

#include <map>
#include <set>
#include <string>

#include "sdk/store/Store.h"

namespace sdk {

// The platform store on a desktop. Prices are the game's dollar prices shown in the currency of the
// device's country; a purchase is handed to a presenter (the game's confirm page, which says it is
// simulated and charges nothing) that answers buy or cancel; without one, every purchase completes.
// Answers come in a later frame through the answer queue. Its fault switch is the "store"
// service's: fail declines every payment (and refuses to start when asked to start), offline makes
// purchasing unavailable, hang never answers.
class LocalStore final : public Store {
public:
    using Presenter = std::function<void(const StoreProduct& product, std::function<void(bool buy)> answer)>;

    struct Options {
        std::string country = "US";
        // The product's price in dollars; none leaves the product out of the store.
        std::function<std::optional<float>(const std::string& productId)> dollarPrice;
        Presenter confirm;
        // The clock of the receipts, Unix seconds.
        std::function<std::int64_t()> now;
    };

    LocalStore();
    explicit LocalStore(Options options);

    void Initialize(std::vector<StoreProductDefinition> products,
                    std::function<void(std::optional<StoreInitFailure> failure)> done) override;
    std::optional<StoreProduct> Product(const std::string& productId) override;
    void Purchase(
        const std::string& productId,
        std::function<void(std::optional<StorePurchase> purchase, StoreFailure failure)> done) override;
    void ConfirmPending(const std::string& transactionId) override;
    void RefreshReceipt(std::function<void(bool ok, std::vector<StorePurchase> purchases)> done) override;
    std::string Platform() override { return "android"; }

    // The price text of a dollar price in a country's currency ("$4.99", "4,99 €", "¥750").
    static StoreProduct PriceIn(const std::string& country, float dollars);

    // What tests look at.
    const std::set<std::string>& PendingTransactions() const { return pending_; }
    void SetConfirm(Presenter confirm) { options_.confirm = std::move(confirm); }

private:
    Options options_;
    bool started_ = false;
    std::map<std::string, StoreProduct> products_;
    std::map<std::string, bool> consumable_;
    std::vector<StorePurchase> owned_;
    std::set<std::string> pending_;
    int nextTransaction_ = 1;
};

}  // namespace sdk
