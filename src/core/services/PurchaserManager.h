#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/PurchaseData.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "platform/Attribution.h"
#include "platform/Store.h"

namespace core {

class Client;
class PlayerController;

// Sells the store's packs and has the backend book them, whichever screen is open. The purchase service keeps a
// purchase, also from one run to the next, until it has been booked.
class PurchaserManager : public engine::Living {
public:
    static constexpr const char* COINS_PACKAGE_1_ANDROID = "coins_package_1_android";
    static constexpr const char* COINS_PACKAGE_2_ANDROID = "coins_package_2_android";
    static constexpr const char* COINS_PACKAGE_3_ANDROID = "coins_package_3_android";
    static constexpr const char* COINS_PACKAGE_4_ANDROID = "coins_package_4_android";
    static constexpr const char* COINS_NO_ADS_PACKAGE_1_ANDROID = "coins_no_ads_package_1_android";
    static constexpr const char* COINS_NO_ADS_PACKAGE_2_ANDROID = "coins_no_ads_package_2_android";
    static constexpr const char* COINS_ENERGY_BOOSTER_PACKAGE_1_ANDROID = "coins_energy_booster_package_1_android";
    static constexpr const char* COINS_ENERGY_BOOSTER_PACKAGE_2_ANDROID = "coins_energy_booster_package_2_android";
    static constexpr const char* COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_1_ANDROID =
        "coins_energy_booster_no_ads_package_1_android";
    static constexpr const char* COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_2_ANDROID =
        "coins_energy_booster_no_ads_package_2_android";

    static constexpr std::array kProductIds{
        COINS_PACKAGE_1_ANDROID,
        COINS_PACKAGE_2_ANDROID,
        COINS_PACKAGE_3_ANDROID,
        COINS_PACKAGE_4_ANDROID,
        COINS_NO_ADS_PACKAGE_1_ANDROID,
        COINS_NO_ADS_PACKAGE_2_ANDROID,
        COINS_ENERGY_BOOSTER_PACKAGE_1_ANDROID,
        COINS_ENERGY_BOOSTER_PACKAGE_2_ANDROID,
        COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_1_ANDROID,
        COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_2_ANDROID,
    };

    PurchaserManager(platform::Store& store, Client& client, PlayerController& player,
                     platform::Attribution& attribution, engine::Preferences& preferences);

    void InitializePurchasing();

    // Either OnSuccessPurchase or OnFailedPurchase follows, never before this has returned.
    void BuyItemFromID(const std::string& idItem) { BuyProductID(idItem); }
    void BuyProductID(const std::string& productId);

    // Empty while the purchase service has no such product.
    std::string PriceText(const std::string& productId) const;

    // For the end of every login, once it is settled whose account this is.
    void VerifyPendingPurchases();

    void RestorePurchases();

    // It could not start, or was cancelled or refused.
    const engine::Event<>& OnFailedPurchase() const { return _onFailedPurchase; }
    // It is paid for. One of the next two follows.
    const engine::Event<PurchaseData>& OnSuccessPurchase() const { return _onSuccessPurchase; }
    // The backend has booked it, and the player's balances have been reloaded if they could be. A purchase that it had
    // booked before, to another account, moves no balance of this one.
    const engine::Event<PurchaseData>& OnPurchaseBooked() const { return _onPurchaseBooked; }
    // It could not be verified, and waits for the next login.
    const engine::Event<PurchaseData>& OnVerificationFailed() const { return _onVerificationFailed; }

private:
    struct PendingPurchase {
        PurchaseData data;
        // Unscaled game time, while a verification is under way.
        std::optional<engine::Seconds> verifiedSince;
    };

    void OnInitialized();
    void OnPurchaseFailed(const platform::StoreProduct& product, const std::string& reason);
    void ProcessPurchase(const platform::StorePurchase& purchase);
    void Refuse(std::string_view reason);
    void Verify(const std::string& transactionId);
    // Tells the purchase service that it is done with. False if it was done with already.
    bool Consume(const std::string& transactionId);
    void ReloadBalances(const PurchaseData& purchase);
    // "af_purchase", once for each purchase even if the purchase service hands it over again in a later run.
    void ReportPaid(const std::string& transactionId, const PurchaseData& purchase);
    void ForgetReported(const std::string& transactionId);

    platform::Store& _store;
    Client& _client;
    PlayerController& _player;
    platform::Attribution& _attribution;
    engine::Preferences& _preferences;
    bool _isInitialized = false;
    // False until a player has logged in or bought something: there is no account to book to before.
    bool _hasBuyer = false;
    // By transaction id.
    std::map<std::string, PendingPurchase> _pending;
    engine::Event<> _onFailedPurchase;
    engine::Event<PurchaseData> _onSuccessPurchase;
    engine::Event<PurchaseData> _onPurchaseBooked;
    engine::Event<PurchaseData> _onVerificationFailed;
};

}  // namespace core
