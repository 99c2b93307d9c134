#pragma once

#include <optional>
#include <string>

#include "core/player/MoneyJournal.h"
#include "core/services/ServiceSettings.h"
#include "engine/time/Clock.h"
#include "platform/Offerwall.h"

namespace core {

class Client;
class PlayerController;

// Keeps the offerwall ready to show, and turns the currency earned there into as many coins. Once the currency has
// left the offerwall, its coins are owed in the journal until the backend has booked them, also across restarts.
class OfferwallManager : public engine::Living {
public:
    static constexpr const char* kKeyPrefix = "offerwall/";

    OfferwallManager(platform::Offerwall& kit, PlayerController& player, Client& client, MoneyJournal& journal,
                     const ServiceSettings& settings);

    // Does nothing unless the kit is connected and has content.
    void ShowOfferwall();

    // Asks again for the coins that are owed, and asks the kit for its balance; all of that is then spent and credited.
    void GetCurrencyBalance();

    void HandleConnectSuccess();

private:
    void GetCurrencyBalanceResponse(const std::string& currencyName, int balance);
    void SpendSuccess(int balance);
    void SpendFail(const std::string& error);
    bool IsOverdueAnswer();
    void CreditOwed();
    void Credit(const MoneyRecord& owed);

    platform::Offerwall& _kit;
    PlayerController& _playerController;
    Client& _client;
    MoneyJournal& _journal;
    const std::string _offerwallKey;
    // The spending that the kit has been asked for and has not answered, and since when in unscaled game time. A
    // balance answered meanwhile may still hold that amount, so it is not spent, unless the answer is overdue.
    std::optional<MoneyRecord> _spending;
    engine::Seconds _spendingSince{};
    // Spendings that were counted as made before the kit answered them, whose answers may still come. The kit
    // names no spending in its answers.
    int _overdueSpendings = 0;
};

}  // namespace core
