/*
 * Simulates a store in memory: Initialize turns product definitions into priced entries, Purchase
 * looks one up, asks the confirm callback if one is set and records the result, and RefreshReceipt
 * hands back the purchases kept. Answers are posted through AnswerQueue, so a caller's callback
 * doesn't run inside its own request. The service mode is read when a request is made, so
 * switching it later doesn't change an answer already queued. Purchase is refused until
 * Initialize's posted work has run in mode None. Posted work holds a plain this, so the store must
 * outlive it.
 */
#include "sdk/store/local/LocalStore.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Clocks.h"
#include "base/Log.h"
#include "sdk/service/AnswerQueue.h"
#include "sdk/service/ServiceSettings.h"

namespace sdk {

namespace {

constexpr std::string_view kService = "store";

ServiceMode Mode() { return ServiceSettings::Mode(kService); }

// Codes match exactly and in capitals: "de" isn't found, and PriceIn would then price it in
// dollars.
bool UsesEuro(const std::string& country) {
    static const std::set<std::string> euro{"AT", "BE", "DE", "ES", "FI", "FR", "GR",
                                            "IE", "IT", "LU", "NL", "PT", "SI", "SK"};
    return euro.count(country) > 0;
}

std::string CommaDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

}  // namespace

LocalStore::LocalStore() : LocalStore(Options{}) {}

LocalStore::LocalStore(Options options) : options_(std::move(options)) {
    // Purchase calls now without checking it, so an empty one is filled here; the division turns
    // milliseconds into the seconds that receipts use.
    if (!options_.now) options_.now = [] { return base::Clocks::WallUnixMilliseconds() / 1000; };
}

StoreProduct LocalStore::PriceIn(const std::string& country, float dollars) {
    StoreProduct product;
    product.availableToPurchase = true;
    if (UsesEuro(country)) {
        // Store price points keep the .99 ending in every currency.
        product.localizedPrice = dollars;
        product.isoCurrencyCode = "EUR";
        product.localizedPriceString = CommaDecimals(dollars) + " \u20AC";
    } else if (country == "GB") {
        // Rounds to whole pounds, then takes a penny off: 4.99 * 0.8 = 3.992, rounded 4, gives
        // 3.99.
        product.localizedPrice = std::round(dollars * 0.8f) - 0.01f;
        // Small prices would round to 0 and end up at -0.01, for example 0.50 * 0.8 = 0.4.
        if (product.localizedPrice < 0.99f) product.localizedPrice = 0.99f;
        product.isoCurrencyCode = "GBP";
        product.localizedPriceString = fmt::format("\u00A3{:.2f}", product.localizedPrice);
    } else if (country == "JP") {
        // Rounds to the nearest ten yen: 4.99 * 150 / 10 = 74.85, rounded 75, gives 750.
        product.localizedPrice = std::round(dollars * 150.0f / 10.0f) * 10.0f;
        product.isoCurrencyCode = "JPY";
        product.localizedPriceString = fmt::format("\u00A5{:.0f}", product.localizedPrice);
    } else {
        product.localizedPrice = dollars;
        product.isoCurrencyCode = "USD";
        product.localizedPriceString = fmt::format("${:.2f}", dollars);
    }
    return product;
}

void LocalStore::Initialize(std::vector<StoreProductDefinition> products,
                            std::function<void(std::optional<StoreInitFailure>)> done) {
    const ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    AnswerQueue::Post([this, products = std::move(products), done = std::move(done), mode] {
        // Fail and Offline both end here, with started_ still false.
        if (mode != ServiceMode::None) {
            if (done) done(StoreInitFailure::PurchasingUnavailable);
            return;
        }
        for (const auto& definition : products) {
            // Without a price callback a product costs 0.99; a callback that returns none leaves
            // it out.
            std::optional<float> dollars =
                options_.dollarPrice ? options_.dollarPrice(definition.productId) : 0.99f;
            if (!dollars) continue;
            StoreProduct product = PriceIn(options_.country, *dollars);
            product.productId = definition.productId;
            products_[definition.productId] = product;
            consumable_[definition.productId] = definition.consumable;
        }
        // Set even when no product got a price, so a later purchase reports ProductUnavailable,
        // not PurchasingUnavailable.
        started_ = true;
        if (done)
            done(products_.empty() ? std::optional(StoreInitFailure::NoProductsAvailable) : std::nullopt);
    });
}

std::optional<StoreProduct> LocalStore::Product(const std::string& productId) {
    auto found = products_.find(productId);
    if (found == products_.end()) return std::nullopt;
    return found->second;
}

void LocalStore::Purchase(const std::string& productId,
                          std::function<void(std::optional<StorePurchase>, StoreFailure)> done) {
    const ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    auto fail = [done](StoreFailure failure) {
        AnswerQueue::Post([done, failure] {
            if (done) done(std::nullopt, failure);
        });
    };
    // The order decides the reason given: in Fail mode even an unknown product reports
    // PaymentDeclined.
    if (mode == ServiceMode::Offline || !started_) return fail(StoreFailure::PurchasingUnavailable);
    if (mode == ServiceMode::Fail) return fail(StoreFailure::PaymentDeclined);
    auto product = Product(productId);
    if (!product) return fail(StoreFailure::ProductUnavailable);
    // Each call with true records a new purchase, so a presenter must answer exactly once.
    auto complete = [this, productId, done](bool buy) {
        AnswerQueue::Post([this, productId, done, buy] {
            if (!buy) {
                base::Log::Info("[store] simulated purchase of " + productId + " cancelled");
                if (done) done(std::nullopt, StoreFailure::UserCancelled);
                return;
            }
            // The counter keeps ids apart within one second: at clock 1700000000 the first is
            // "local.1700000000.1".
            StorePurchase purchase{fmt::format("local.{}.{}", options_.now(), nextTransaction_++), productId,
                                   options_.now()};
            pending_.insert(purchase.transactionId);
            // Initialize fills both maps together, so the id is present here. Consumables are left
            // out of owned_ and don't come back in RefreshReceipt.
            if (!consumable_[productId]) owned_.push_back(purchase);
            base::Log::Info("[store] simulated purchase of " + productId + " completed, nothing charged");
            // Unknown only fills the argument on success; callers tell success by the purchase
            // being present.
            if (done) done(purchase, StoreFailure::Unknown);
        });
    };
    if (options_.confirm) {
        AnswerQueue::Post([this, product = *product, complete] { options_.confirm(product, complete); });
    } else {
        complete(true);
    }
}

void LocalStore::ConfirmPending(const std::string& transactionId) { pending_.erase(transactionId); }

void LocalStore::RefreshReceipt(std::function<void(bool, std::vector<StorePurchase>)> done) {
    const ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    // owned_ is read when this runs, so purchases recorded since the request are included.
    AnswerQueue::Post([this, done, mode] {
        if (done)
            done(mode == ServiceMode::None,
                 mode == ServiceMode::None ? owned_ : std::vector<StorePurchase>{});
    });
}

}  // namespace sdk
