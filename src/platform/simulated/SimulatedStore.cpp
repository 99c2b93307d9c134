/*
 * Plays a shop without charging anything: prices come from an asset, and paid purchases are kept
 * in the preferences until they are confirmed. Initialize fills the listings and then reports
 * again what an earlier run left unconfirmed. A sale looks the product up in those listings, asks
 * the player through a sheet, saves the purchase and only then raises its notification. The public
 * script decides which failures are played out.
 */
#include "platform/simulated/SimulatedStore.h"

#include <QUuid>

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"
#include "engine/time/Dispatcher.h"
#include "platform/simulated/sheets/ServiceSheet.h"

namespace platform {
namespace {

// Holds a JSON object in text form, with transaction ids as keys and product ids as values.
constexpr const char* kUnconfirmedKey = "SimulatedStorePurchases";

// Not from the game's seeded randomness: a replayed run must not hand the backend a token that it has booked before.
std::string NewTransactionId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

}  // namespace

void SimulatedStore::Initialize(const std::vector<std::string>& consumableIds) {
    // The ids are copied because the caller's vector may be gone when the action runs. The script
    // is read at that time too.
    engine::Post(Life(), [this, consumableIds] {
        if (script.initializationFails) {
            notifications.initializeFailed.Raise("PurchasingUnavailable");
        } else {
            Open(consumableIds);
        }
    });
}

std::optional<StoreProduct> SimulatedStore::FindProduct(const std::string& id) const {
    const auto listing = _listings.find(id);
    if (listing == _listings.end()) {
        return std::nullopt;
    }
    // A product that the script makes unavailable is still found, only marked as not for sale.
    // Nothing is returned just for an id without a listing.
    return StoreProduct{.id = id,
                        .storeSpecificId = id,
                        .priceText = listing->second.priceText,
                        .availableToPurchase = !script.unavailableProducts.contains(id)};
}

void SimulatedStore::ConfirmPurchase(const std::string& transactionId) {
    Unconfirmed purchases = UnconfirmedPurchases();
    // Erasing an unknown id changes nothing, so a purchase may be confirmed twice.
    purchases.erase(transactionId);
    Save(purchases);
}

void SimulatedStore::RestoreTransactions(const engine::LifetimeRef& life, std::function<void(bool)> onResult) {
    engine::Post(life, [onResult = std::move(onResult)] { onResult(true); });
}

SimulatedStore::Unconfirmed SimulatedStore::UnconfirmedPurchases() const {
    // With exceptions turned off, broken text parses to a discarded value, which is no object. The
    // check for strings keeps get() from throwing, so damaged data counts as no purchases.
    const auto stored = nlohmann::json::parse(_preferences.GetString(kUnconfirmedKey).value_or("{}"), nullptr, false);
    const bool isSound = stored.is_object() && std::ranges::all_of(stored, &nlohmann::json::is_string);
    return isSound ? stored.get<Unconfirmed>() : Unconfirmed();
}

void SimulatedStore::Open(const std::vector<std::string>& consumableIds) {
    const auto catalogue = nlohmann::json::parse(engine::Assets::ReadData("simulated_store.json"));
    for (const std::string& id : consumableIds) {
        // An id that the catalogue lacks gets no listing, and FindProduct then returns nothing for
        // it.
        if (const auto row = catalogue.find(id); row != catalogue.end()) {
            _listings.insert_or_assign(id, Listing{row->at("title"), row->at("price")});
        }
    }
    notifications.initialized.Raise();
    // The loop runs over its own copy, so a listener may confirm a purchase while it is being
    // reported.
    for (const auto& [transactionId, productId] : UnconfirmedPurchases()) {
        Report(transactionId, productId);
    }
}

// The id is taken by value since the coroutine goes on after its caller's reference may have
// ended.
engine::Task<> SimulatedStore::Sell(std::string productId) {
    const StoreProduct product = FindProduct(productId).value();
    // The flag stays set for the sale already running, and the second one fails without a sheet.
    if (std::exchange(_selling, true)) {
        engine::Post(Life(), [this, product] { notifications.purchaseFailed.Raise(product, "PurchaseInProgress"); });
        co_return;
    }
    const bool accepted = co_await Ask(Life(), "PurchaseSheet", _listings.at(productId).title, product.priceText);
    // Cleared before the outcome is raised, so that a listener can start the next sale at once.
    _selling = false;
    if (!accepted || script.declinesPayment) {
        notifications.purchaseFailed.Raise(product, accepted ? "PaymentDeclined" : "UserCancelled");
        co_return;
    }
    const std::string transactionId = NewTransactionId();
    Unconfirmed purchases = UnconfirmedPurchases();
    purchases.emplace(transactionId, productId);
    // Saving must come before the report: a listener that confirms at once would otherwise find
    // nothing to erase, and the purchase would be stored afterwards as unconfirmed.
    Save(purchases);
    Report(transactionId, productId);
}

void SimulatedStore::Report(const std::string& transactionId, const std::string& productId) {
    const nlohmann::json receipt{
        {"Store", "Simulated"}, {"TransactionID", transactionId}, {"Payload", "simulated-" + transactionId}};
    notifications.purchased.Raise({productId, transactionId, receipt.dump()});
}

void SimulatedStore::Save(const Unconfirmed& purchases) {
    _preferences.SetString(kUnconfirmedKey, nlohmann::json(purchases).dump());
    _preferences.Save();
}

}  // namespace platform
