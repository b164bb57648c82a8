#pragma once

#include <cstdint>
#include <string>

// One bought product as the store's receipt delivered it.
struct QProductData {
    std::string transactionID;
    std::string productId;
    std::int64_t timeStamp = 0;
};
