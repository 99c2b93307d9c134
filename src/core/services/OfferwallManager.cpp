#include "core/services/OfferwallManager.h"

#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using engine::Log;

void HandlePlacementContentSuccess(const std::string& /*placement*/) {
    Log::Info("HandlePlacementSuccess");
}

void EarnedCurrency(const std::string& /*currencyName*/, int amount) {
    Log::Info("Erned Currency balance {}", amount);
    Log::Info("Added coins {}", amount);
}

void LogError(const std::string& error) {
    Log::Info("Error {}", error);
}

}  // namespace

OfferwallManager::OfferwallManager(platform::Offerwall& kit, PlayerController& player, Client& client,
                                   const ServiceSettings& settings)
    : _kit(kit), _playerController(player), _client(client), _offerwallKey(settings.offerwallPlacement) {
    const auto& on = _kit.On();
    on.connected.Subscribe(Life(), [this] { HandleConnectSuccess(); });
    on.contentDismissed.Subscribe(Life(), [this](const std::string& placement) { _kit.RequestContent(placement); });
    on.contentReady.Subscribe(Life(), &HandlePlacementContentSuccess);
    on.earned.Subscribe(Life(), &EarnedCurrency);
    on.balanceAnswered.Subscribe(Life(), std::bind_front(&OfferwallManager::GetCurrencyBalanceResponse, this));
    on.balanceFailed.Subscribe(Life(), &LogError);
    on.spent.Subscribe(Life(), [this](const std::string&, int balance) { SpendSuccess(balance); });
    on.spendFailed.Subscribe(Life(), [this](const std::string& error) { SpendFail(error); });
    if (!_kit.IsConnected()) {
        Log::Info("Start Connect");
        _kit.Connect();
    }
}

void OfferwallManager::ShowOfferwall() {
    if (_kit.IsConnected() && _kit.IsContentReady(_offerwallKey)) {
        _kit.ShowContent(_offerwallKey);
    }
}

void OfferwallManager::HandleConnectSuccess() {
    Log::Info("Connect Success");
    _kit.RequestContent(_offerwallKey);
}

// A balance that is answered while a spending is under way may still hold that amount, so it waits for the next query.
void OfferwallManager::GetCurrencyBalanceResponse(const std::string& currencyName, int balance) {
    Log::Info("Currency Name {} Balance {}", currencyName, balance);
    if (balance > 0 && _balanceToAdd == 0) {
        _balanceToAdd = balance;
        SpendOnceTheBackendAnswers();
    }
}

// A booking that fails cannot be sent again, since only its answer may have been lost. So the currency stays with the
// offerwall, which keeps it from run to run, for as long as the backend cannot be reached.
void OfferwallManager::SpendOnceTheBackendAnswers() {
    const auto spend = [this](const balance::ResponseUserBalanceDto&) { _kit.SpendCurrency(_balanceToAdd); };
    _client.GetBalance(Life(), spend, [this] { _balanceToAdd = 0; });
}

void OfferwallManager::SpendSuccess(int balance) {
    Log::Info("Spended Currency balance {}", balance);
    Log::Info("Added coins {}", balance);
    if (const int coins = std::exchange(_balanceToAdd, 0); coins != 0) {
        _playerController.ChangeCoins(coins, TypeBalance::PER_LEVEL);
    }
}

void OfferwallManager::SpendFail(const std::string& error) {
    LogError(error);
    _balanceToAdd = 0;
}

}  // namespace core
