#pragma once

#include <map>
#include <set>

#include "engine/base/Task.h"
#include "engine/storage/Preferences.h"
#include "platform/Store.h"

namespace platform {

// A store that charges nothing. Like a real one, it remembers a purchase until the game has confirmed it.
class SimulatedStore : public Store, public engine::Living {
public:
    struct Script {
        StoreKind kind = StoreKind::Android;
        bool initializationFails = false;
        bool declinesPayment = false;
        std::set<std::string> unavailableProducts;
    };

    explicit SimulatedStore(engine::Preferences& preferences) : _preferences(preferences) {}

    Script script;
    Notifications notifications;

    const Notifications& On() const override { return notifications; }
    StoreKind Kind() const override { return script.kind; }
    void Initialize(const std::vector<std::string>& consumableIds) override;
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;

    void InitiatePurchase(const std::string& productId) override { Sell(productId); }
    void ConfirmPurchase(const std::string& transactionId) override;
    void RestoreTransactions(const engine::LifetimeRef& life, std::function<void(bool)> onResult) override;

    // The product of each purchase that is paid for and not yet confirmed, by its transaction id.
    using Unconfirmed = std::map<std::string, std::string>;
    Unconfirmed UnconfirmedPurchases() const;

private:
    struct Listing {
        std::string title;
        std::string priceText;
    };

    void Open(const std::vector<std::string>& consumableIds);
    engine::Task<> Sell(std::string productId);
    void Report(const std::string& transactionId, const std::string& productId);
    void Save(const Unconfirmed& purchases);

    engine::Preferences& _preferences;
    std::map<std::string, Listing> _listings;
    bool _selling = false;
};

}  // namespace platform
