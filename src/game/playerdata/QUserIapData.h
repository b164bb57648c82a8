#pragma once

#include "base/OrderedMap.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QProductData.h"

#include <cstdint>
#include <deque>
#include <string>

class QUserData;

// The purchase history of the player: the last 50 receipts, oldest first, and how often each
// limited shop package was bought.
class QUserIapData final : public IJsonUserData {
public:
    static constexpr std::size_t kMaxProducts = 50;

    explicit QUserIapData(QUserData* owner) : _owner(owner) {}

    // Lists a purchase with a transaction id (dropping the oldest beyond 50) and counts it for a
    // package with a buy limit. The exact product id decides the count.
    void AddProduct(const std::string& transactionID, const std::string& productId, std::int64_t timeStamp);
    int GetPackageBuyTimes(int iapId) const;
    // A player who bought anything sees no ads.
    bool IsPaidUser() const { return !_productList.empty(); }
    // The dollars of the listed purchases; product ids are compared ignoring case, and a product
    // without a shop row counts 0.
    float GetTotalIapMoney() const;
    const std::deque<QProductData>& productList() const { return _productList; }
    // The debug panel empties the list.
    void ClearProductList() { _productList.clear(); }
    const base::OrderedMap<int, int>& packageBuyTimes() const { return _packageBuyTimes; }

    base::Json ToJson() override;
    // Takes every listed product, without the cap, and the buy counts with an id of 0 or more and a
    // positive count.
    void FromJson(const base::Json& json) override;

private:
    QUserData* _owner;
    std::deque<QProductData> _productList;
    base::OrderedMap<int, int> _packageBuyTimes;
};
