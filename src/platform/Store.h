#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace platform {

enum class StoreKind { Android, Apple };

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    // In the player's currency, ready to be shown.
    std::string priceText;
    bool availableToPurchase = false;
};

struct StorePurchase {
    std::string productId;
    std::string transactionId;
    // A JSON object of "Store", "TransactionID" and "Payload". The Android store's payload is the purchase token.
    std::string receipt;
};

// The in-app purchase service, for consumable products. Its notifications arrive on the main thread.
class Store {
public:
    struct Notifications {
        engine::Event<> initialized;
        // With the name of the reason.
        engine::Event<std::string> initializeFailed;
        engine::Event<StoreProduct, std::string> purchaseFailed;
        // Paid for. It is reported again after every initialisation until it has been confirmed.
        engine::Event<StorePurchase> purchased;
    };

    virtual ~Store() = default;

    virtual const Notifications& On() const = 0;
    virtual StoreKind Kind() const = 0;
    virtual void Initialize(const std::vector<std::string>& consumableIds) = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;

    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Consumes a purchase whose goods have been delivered.
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;

    // Only the Apple store can.
    virtual void RestoreTransactions(const engine::LifetimeRef& life, std::function<void(bool)> onResult) = 0;
};

}  // namespace platform
