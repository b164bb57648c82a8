#pragma once

#include <cstdint>
#include <string>

// One purchase that the store service completed and hands to the purchase flow.
struct ReceiptItem {
    std::string transactionId;
    std::string productId;       // the store's product id
    std::int64_t timeStamp = 0;  // Unix seconds
};
