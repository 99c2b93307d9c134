/*
 * Takes a purchase from the store through verification by the backend to its confirmation.
 * ProcessPurchase enters it in _pending, reports it as paid and, once there is a buyer, calls
 * Verify; without one it waits there for VerifyPendingPurchases. A positive answer, or one that it
 * was booked before, goes through Consume, which removes the entry and confirms it to the store,
 * while a failure leaves the entry for a later try. The ids already reported as paid are kept in
 * the preferences, so that they outlive the run.
 */
#include "core/services/PurchaserManager.h"

#include <QSysInfo>

#include <nlohmann/json.hpp>

#include "core/gateway/Client.h"
#include "core/player/BookedPrizes.h"
#include "core/player/PlayerController.h"
#include "core/popups/WaitingCover.h"
#include "engine/base/Log.h"
#include "engine/time/Dispatcher.h"

namespace core {
namespace {

using engine::Log;

// A receipt as the purchase service gives it. The Android store's has the same form.
struct IOSPurchase {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

// Empty if the receipt cannot be read. Such a purchase is never verified, and so stays with the purchase service.
IOSPurchase ReadReceipt(const std::string& receipt) {
    try {
        const auto json = nlohmann::json::parse(receipt);
        // A missing field reads as empty, but a field of another type, or JSON that is not an
        // object, throws and leaves all three empty.
        return {json.value("Store", ""), json.value("TransactionID", ""), json.value("Payload", "")};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

// Only one of the two fields is filled: the payload goes to reciept for Apple's store and to token
// for any other, and the other field keeps its default.
PurchaseData DataOf(const platform::StorePurchase& purchase, platform::StoreKind kind) {
    PurchaseData data{.itemId = purchase.productId};
    (kind == platform::StoreKind::Apple ? data.reciept : data.token) = ReadReceipt(purchase.receipt).Payload;
    return data;
}

// Goes by the product's name: coins_no_ads_package_1_android matches,
// coins_energy_booster_package_1_android does not. A new pack that removes ads needs this part in
// its id.
bool RemovesAds(const std::string& productId) {
    return productId.find("_no_ads_") != std::string::npos;
}

// Holds a JSON array of transaction ids, written as text.
constexpr const char* kReportedKey = "ReportedPurchases";

void OnInitializeFailed(const std::string& reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

}  // namespace

PurchaserManager::PurchaserManager(platform::Store& store, Client& client, PlayerController& player,
                                   platform::Attribution& attribution, engine::Preferences& preferences)
    : _store(store), _client(client), _player(player), _attribution(attribution), _preferences(preferences) {
    // The subscriptions come before InitializePurchasing, so that nothing the store raises while
    // it starts is missed.
    const auto& on = _store.On();
    on.initialized.Subscribe(Life(), [this] { OnInitialized(); });
    on.initializeFailed.Subscribe(Life(), &OnInitializeFailed);
    on.purchased.Subscribe(Life(), std::bind_front(&PurchaserManager::ProcessPurchase, this));
    on.purchaseFailed.Subscribe(Life(), std::bind_front(&PurchaserManager::OnPurchaseFailed, this));
    InitializePurchasing();
}

void PurchaserManager::InitializePurchasing() {
    if (!_isInitialized) {
        _store.Initialize({kProductIds.begin(), kProductIds.end()});
    }
}

void PurchaserManager::BuyProductID(const std::string& productId) {
    if (!_isInitialized) {
        Refuse("BuyProductID FAIL. Not initialized.");
        return;
    }
    const auto product = _store.FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Refuse("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info("Purchasing product asychronously: '{0}'", product->id);
    // Set before the store is asked, so that ProcessPurchase verifies the purchase as soon as it
    // comes. It is not reset afterwards.
    _hasBuyer = true;
    _store.InitiatePurchase(product->id);
}

std::string PurchaserManager::PriceText(const std::string& productId) const {
    const auto product = _store.FindProduct(productId);
    return product ? product->priceText : "";
}

void PurchaserManager::VerifyPendingPurchases() {
    _hasBuyer = true;
    // Walks a copy, because an answer that arrives during the loop would erase its entry from
    // _pending through Consume.
    for (const auto& [transactionId, purchase] : std::map(_pending)) {
        Verify(transactionId);
    }
}

void PurchaserManager::RestorePurchases() {
    if (!_isInitialized) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
    } else if (_store.Kind() != platform::StoreKind::Apple) {
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                  QSysInfo::productType().toStdString());
    } else {
        Log::Info("RestorePurchases started ...");
        _store.RestoreTransactions(Life(), [](bool result) {
            Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                      engine::BoolText(result));
        });
    }
}

void PurchaserManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    _isInitialized = true;
}

void PurchaserManager::OnPurchaseFailed(const platform::StoreProduct& product, const std::string& reason) {
    _onFailedPurchase.Raise();
    Log::Info("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId, reason);
}

void PurchaserManager::ProcessPurchase(const platform::StorePurchase& purchase) {
    const PurchaseData data = DataOf(purchase, _store.Kind());
    // A transaction handed over again while it is pending keeps its first entry, and is neither
    // reported nor announced a second time. It still reaches Verify, which holds it back if a call
    // is under way.
    if (_pending.try_emplace(purchase.transactionId, PendingPurchase{.data = data, .verifiedSince = std::nullopt})
            .second) {
        ReportPaid(purchase.transactionId, data);
        engine::Guarded([&] { _onSuccessPurchase.Raise(data); });
    }
    if (_hasBuyer) {
        Verify(purchase.transactionId);
    }
}

void PurchaserManager::Refuse(std::string_view reason) {
    Log::Info("{}", reason);
    // Posted rather than raised here, so that the event comes only after BuyProductID has returned
    // to its caller.
    engine::Post(Life(), [this] { _onFailedPurchase.Raise(); });
}

// The backend books a token once, so a purchase whose answer was lost is safely verified again; so is one whose answer
// is overdue, or a call that never ends would keep it from ever being booked in this run.
void PurchaserManager::Verify(const std::string& transactionId) {
    // The id must be in _pending, as at() throws otherwise.
    PendingPurchase& pending = _pending.at(transactionId);
    const engine::Seconds now = engine::Clock::Current().UnscaledNow();
    // An empty verifiedSince, for a purchase not yet sent or one whose last call failed, lets the
    // call go out at once; a younger call than kPatience is left to finish.
    if (pending.verifiedSince && now - *pending.verifiedSince < WaitingCover::kPatience) {
        return;
    }
    // Stamped before the call goes out, so that a failure can clear it again.
    pending.verifiedSince = now;
    // The purchase is copied because Consume erases the entry it comes from, and the buyer is
    // taken now because another account may be in when the answer comes.
    const auto onVerified = [this, transactionId, purchase = pending.data,
                             buyer = _player.CurrentAccount()](const balance::InAppDto&) {
        // An overdue call and its repeat may both be answered. Only the first finds the entry, so
        // ads are disabled and balances reloaded once for a purchase.
        if (!Consume(transactionId)) {
            return;
        }
        // The balances do not carry this flag, and the profile that does comes only with the next login; an account
        // that is in instead has its own. The buyer's own return brought a profile from before the booking.
        if (RemovesAds(purchase.itemId) && buyer.IsIn()) {
            _player.DisableAds();
        }
        ReloadBalances(purchase);
    };
    // Sent again in another account's name, it would be refused at every login for ever. That account's books, its
    // flags included, are its own, and this one's have not moved.
    const auto onBookedBefore = [this, transactionId, purchase = pending.data] {
        if (Consume(transactionId)) {
            Log::Info("The purchase of {} was booked before, to another account, and is done", purchase.itemId);
            engine::Guarded([&] { _onPurchaseBooked.Raise(purchase); });
        }
    };
    const auto onFailure = [this, transactionId, purchase = pending.data] {
        // A failure that comes after another call has booked the purchase finds no entry and is
        // not announced. Otherwise clearing the time lets the next login try again without waiting
        // out kPatience.
        if (const auto unbooked = _pending.find(transactionId); unbooked != _pending.end()) {
            unbooked->second.verifiedSince.reset();
            _onVerificationFailed.Raise(purchase);
        }
    };
    _client.VerifyInApp(AcrossLogins(Life()), pending.data, onVerified, onBookedBefore, onFailure);
}

bool PurchaserManager::Consume(const std::string& transactionId) {
    // Erasing the entry decides which answer counts, so a pending purchase is confirmed to the
    // store once.
    if (_pending.erase(transactionId) == 0) {
        return false;
    }
    _store.ConfirmPurchase(transactionId);
    // Forgotten only after the confirmation: in the reverse order, a run that ended between the
    // two would get the purchase again and report it as paid twice.
    ForgetReported(transactionId);
    return true;
}

void PurchaserManager::ReportPaid(const std::string& transactionId, const PurchaseData& purchase) {
    // Parsing without exceptions turns unreadable text into a discarded value, which is no array,
    // so the list starts anew below.
    auto reported = nlohmann::json::parse(_preferences.GetString(kReportedKey).value_or("[]"), nullptr, false);
    if (!reported.is_array()) {
        reported = nlohmann::json::array();
    }
    // With ["t1"] stored, t1 ends here, while t2 is sent and leaves ["t1","t2"]; once t1 is
    // consumed, ForgetReported leaves ["t2"].
    if (std::ranges::find(reported, nlohmann::json(transactionId)) != reported.end()) {
        return;
    }
    _attribution.SendEvent("af_purchase", {{"af_content_id", purchase.itemId}});
    reported.push_back(transactionId);
    _preferences.SetString(kReportedKey, reported.dump());
    _preferences.Save();
}

void PurchaserManager::ForgetReported(const std::string& transactionId) {
    auto reported = nlohmann::json::parse(_preferences.GetString(kReportedKey).value_or("[]"), nullptr, false);
    // The preferences are written only if an id was really removed; a list that cannot be read is
    // left as it is.
    if (reported.is_array() &&
        std::erase(reported.get_ref<nlohmann::json::array_t&>(), nlohmann::json(transactionId)) > 0) {
        _preferences.SetString(kReportedKey, reported.dump());
        _preferences.Save();
    }
}

void PurchaserManager::ReloadBalances(const PurchaseData& purchase) {
    // Serves both as the last step after new balances and as the failure callback, since the
    // purchase is booked whether or not the balances can be read.
    const auto announce = [this, purchase] { engine::Guarded([&] { _onPurchaseBooked.Raise(purchase); }); };
    // The shown balances are taken before the request goes out, so TakeBalances gets those of the
    // moment of asking, not of the answer.
    const auto onBalances = [this, announce,
                             shown = BalancesShown(_player)](const balance::ResponseUserBalanceDto& balances) {
        Log::Info("Purchase Success Update Balance {}", balances.balanceheart());
        TakeBalances(_client, _player, shown, balances);
        announce();
    };
    _client.GetBalance(AcrossLogins(Life()), onBalances, announce);
}

}  // namespace core
