/*
 * Runs a make-believe offerwall whose balance and completed offers live in the preferences.
 * Requests are posted and answered later through the notifications, with the script read at that
 * moment. Showing content opens a sheet of offers from a data file; a tapped offer is marked with
 * the day and paid into the balance, from which SpendCurrency then takes.
 */
#include "platform/simulated/SimulatedOfferwall.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"
#include "engine/time/Dispatcher.h"
#include "platform/simulated/sheets/OffersSheet.h"

namespace platform {

// Lets the loop in ShowOffers convert each JSON element to an Offer. An element that lacks one of
// these fields throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Offer, id, title, icon, reward)

namespace {

constexpr const char* kBalanceKey = "SimulatedOfferwallBalance";

std::string CompletedOnKey(const Offer& offer) {
    return "SimulatedOfferCompletedOn " + offer.id;
}

// Days since 1970-01-01 in UTC: 2 January 1970 gives 1. Offers therefore open again at midnight
// UTC, not at the player's midnight.
int Today() {
    return static_cast<int>(std::chrono::sys_days(engine::Clock::Current().UtcDate()).time_since_epoch().count());
}

}  // namespace

void SimulatedOfferwall::Connect() {
    engine::Post(Life(), [this] {
        _connected = !script.neverConnects;
        if (_connected) {
            notifications.connected.Raise();
        }
    });
}

void SimulatedOfferwall::RequestContent(const std::string& placement) {
    engine::Post(Life(), [this, placement] {
        // Set even when the script has no content: IsContentReady weighs that in, and then no
        // notification follows.
        _contentReady = true;
        if (IsContentReady(placement)) {
            notifications.contentReady.Raise(placement);
        }
    });
}

void SimulatedOfferwall::GetCurrencyBalance() {
    engine::Post(Life(), [this] {
        if (script.balanceFails || !_connected) {
            notifications.balanceFailed.Raise("The offerwall cannot be reached");
        } else {
            notifications.balanceAnswered.Raise(kCurrency, Balance());
        }
    });
}

void SimulatedOfferwall::SpendCurrency(int amount) {
    engine::Post(Life(), [this, amount] {
        // The balance is read when the call runs, so queued spends see each other. With 50 held,
        // two spends of 30 leave 20 and fail the second; a spend of exactly 50 leaves 0.
        if (script.spendFails || amount > Balance()) {
            notifications.spendFailed.Raise("The currency cannot be spent");
        } else {
            SetBalance(Balance() - amount);
            if (!script.spendIsUnanswered) {
                notifications.spent.Raise(kCurrency, Balance());
            }
        }
    });
}

int SimulatedOfferwall::Balance() const {
    return _preferences.GetInt(kBalanceKey);
}

void SimulatedOfferwall::SetBalance(int balance) {
    _preferences.SetInt(kBalanceKey, balance);
    _preferences.Save();
}

engine::Task<> SimulatedOfferwall::ShowOffers(std::string placement) {
    _contentReady = false;
    auto& sheet = dynamic_cast<OffersSheet&>(*co_await ShowOverlay(Life(), "OfferwallPage"));
    sheet.SetBalance(Balance());
    for (const Offer offer : nlohmann::json::parse(engine::Assets::ReadData("simulated_offers.json"))) {
        // The offer is captured by copy, because the loop's variable is gone by the time of the
        // tap.
        sheet.AddRow().Init(offer, IsOpen(offer), [this, &sheet, offer] {
            Complete(offer);
            sheet.SetBalance(Balance());
        });
    }
    co_await sheet.WaitForAnswer();
    notifications.contentDismissed.Raise(placement);
}

bool SimulatedOfferwall::IsOpen(const Offer& offer) const {
    // Any other day opens the offer: one completed on day 20000 is closed on 20000 and open on
    // 20001.
    return _preferences.GetInt(CompletedOnKey(offer)) != Today();
}

void SimulatedOfferwall::Complete(const Offer& offer) {
    // The day is set before SetBalance, whose Save then follows both changes. The balance is up to
    // date before earned is raised, so a handler can read it.
    _preferences.SetInt(CompletedOnKey(offer), Today());
    SetBalance(Balance() + offer.reward);
    notifications.earned.Raise(kCurrency, offer.reward);
}

}  // namespace platform
