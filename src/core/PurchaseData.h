#pragma once

#include <string>

namespace core {

enum class PurchaseType { Android = 0, IOS = 1 };

// A completed store purchase.
struct PurchaseData {
    // From the Android store.
    std::string token;
    std::string itemId;
    // From the Apple store.
    std::string reciept;
    PurchaseType purchaseType = PurchaseType::Android;
};

}  // namespace core
