/*
 * Records purchases in two places: a capped list of receipts and a count per limited package. The
 * two are independent, so a receipt dropped from the list leaves its package count alone, and a
 * purchase without a transaction id can still be counted. The JSON is built by hand here instead
 * of through the field serializer, so the keys and value kinds in ToJson and FromJson must stay
 * matched.
 */
#include "game/playerdata/QUserIapData.h"

#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/SaveDataText.h"

#include <nlohmann/json.hpp>

namespace {

// A missing key or a value of another kind gives an empty text instead of failing the read.
std::string TextOr(const base::Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

template <typename T>
T NumberOr(const base::Json& object, const char* key, T fallback) {
    auto found = object.find(key);
    T value = fallback;
    if (found != object.end() && base::JsonRead(*found, value)) return value;
    return fallback;
}

}  // namespace

void QUserIapData::AddProduct(const std::string& transactionID, const std::string& productId, std::int64_t timeStamp) {
    if (!transactionID.empty()) {
        // A full list of 50 goes to 49 here and back to 50 with the new receipt.
        if (_productList.size() >= kMaxProducts) _productList.pop_front();
        _productList.push_back({transactionID, productId, timeStamp});
        _owner->NotifyDataChange();
    }
    int iapId = playerdata::FindIapIdByProductId(productId);
    // A product without a shop row stops here; its receipt, if listed, has already been notified
    // above.
    if (iapId < 0) return;
    if (playerdata::IapBuyLimit(iapId) > 0) ++_packageBuyTimes[iapId];
    _owner->NotifyDataChange();
}

int QUserIapData::GetPackageBuyTimes(int iapId) const {
    auto found = _packageBuyTimes.find(iapId);
    return found == _packageBuyTimes.end() ? 0 : found->second;
}

// Covers the listed receipts only, so a receipt dropped by the cap takes its price out of the sum.
float QUserIapData::GetTotalIapMoney() const {
    float total = 0.0f;
    for (const auto& product : _productList) {
        float price = 0.0f;
        if (playerdata::FindIapPriceByProductIdIgnoreCase(product.productId, price)) total += price;
    }
    return total;
}

base::Json QUserIapData::ToJson() {
    base::Json json = base::Json::object();
    base::Json products = base::Json::array();
    for (const auto& product : _productList) {
        base::Json entry = base::Json::object();
        entry["transactionID"] = product.transactionID;
        entry["productId"] = product.productId;
        entry["timeStamp"] = product.timeStamp;
        products.push_back(std::move(entry));
    }
    base::SetKey(json, "_productList", std::move(products));
    base::Json counts = base::Json::array();
    for (const auto& [iapId, count] : _packageBuyTimes) counts.push_back({{"iapId", iapId}, {"count", count}});
    base::SetKey(json, "_beginnerPackageBuyTimes", std::move(counts));
    return json;
}

void QUserIapData::FromJson(const base::Json& json) {
    if (!playerdata::IsObjectOrNull(json)) return;
    // A list or an entry of another kind fails the read instead of dropping the purchases.
    auto listed = [&json](const char* key) -> const base::Json* {
        auto found = json.find(key);
        if (found == json.end()) return nullptr;
        try {
            if (!playerdata::IsArrayOrNull(*found)) return nullptr;
            for (const auto& entry : *found) playerdata::IsObjectOrNull(entry);
        } catch (const playerdata::SaveDataError& error) {
            throw playerdata::SaveDataError(std::string(key) + ": " + error.what());
        }
        return &*found;
    };
    // Both lists are checked before either member is cleared, so a read that fails here leaves the
    // old purchases and counts in place.
    const base::Json* products = listed("_productList");
    const base::Json* counts = listed("_beginnerPackageBuyTimes");
    _productList.clear();
    if (products) {
        for (const auto& entry : *products) {
            _productList.push_back({TextOr(entry, "transactionID"), TextOr(entry, "productId"),
                                    NumberOr<std::int64_t>(entry, "timeStamp", 0)});
        }
    }
    _packageBuyTimes.clear();
    if (counts) {
        for (const auto& entry : *counts) {
            int iapId = NumberOr<int>(entry, "iapId", -1);
            int count = NumberOr<int>(entry, "count", 0);
            // The fallbacks -1 and 0 make an entry lacking either number fail this test. For a
            // repeated id the last accepted entry wins.
            if (iapId >= 0 && count > 0) _packageBuyTimes[iapId] = count;
        }
    }
}
