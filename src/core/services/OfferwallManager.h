#pragma once

#include <string>

#include "core/services/ServiceSettings.h"
#include "platform/Offerwall.h"

namespace core {

class Client;
class PlayerController;

// Keeps the offerwall ready to show, and turns the currency earned there into as many coins.
class OfferwallManager : public engine::Living {
public:
    OfferwallManager(platform::Offerwall& kit, PlayerController& player, Client& client,
                     const ServiceSettings& settings);

    // Does nothing unless the kit is connected and has content.
    void ShowOfferwall();

    // Asks the kit for its balance; all of that is then spent and credited.
    void GetCurrencyBalance() { _kit.GetCurrencyBalance(); }

    void HandleConnectSuccess();

private:
    void GetCurrencyBalanceResponse(const std::string& currencyName, int balance);
    void SpendOnceTheBackendAnswers();
    void SpendSuccess(int balance);
    void SpendFail(const std::string& error);

    platform::Offerwall& _kit;
    PlayerController& _playerController;
    Client& _client;
    const std::string _offerwallKey;
    // What is being spent. Once the kit has been asked to, only its answer clears it.
    int _balanceToAdd = 0;
};

}  // namespace core
