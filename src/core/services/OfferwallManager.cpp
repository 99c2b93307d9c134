#include "core/services/OfferwallManager.h"

#include "core/gateway/Client.h"
#include "core/player/BookedPrizes.h"
#include "core/player/PlayerController.h"
#include "core/popups/WaitingCover.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using engine::Log;

// The stages of a spending's record.
constexpr const char* kSpend = "spend";    // The kit is asked to spend the currency.
constexpr const char* kOwed = "owed";      // It is spent, and its coins are not booked.
constexpr const char* kCredit = "credit";  // Its coins are asked for.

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
                                   MoneyJournal& journal, const ServiceSettings& settings)
    : _kit(kit),
      _playerController(player),
      _client(client),
      _journal(journal),
      _offerwallKey(settings.offerwallPlacement) {
    const auto& on = _kit.On();
    on.connected.Subscribe(Life(), [this] { HandleConnectSuccess(); });
    on.contentDismissed.Subscribe(Life(), [this](const std::string& placement) { _kit.RequestContent(placement); });
    on.contentReady.Subscribe(Life(), &HandlePlacementContentSuccess);
    on.earned.Subscribe(Life(), &EarnedCurrency);
    on.balanceAnswered.Subscribe(Life(), std::bind_front(&OfferwallManager::GetCurrencyBalanceResponse, this));
    on.balanceFailed.Subscribe(Life(), &LogError);
    on.spent.Subscribe(Life(), [this](const std::string&, int balance) { SpendSuccess(balance); });
    on.spendFailed.Subscribe(Life(), [this](const std::string& error) { SpendFail(error); });
    _journal.AddSettler(kKeyPrefix, [this](const MoneyRecord&) { CreditOwed(); });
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

void OfferwallManager::GetCurrencyBalance() {
    CreditOwed();
    _kit.GetCurrencyBalance();
}

void OfferwallManager::HandleConnectSuccess() {
    Log::Info("Connect Success");
    _kit.RequestContent(_offerwallKey);
}

// A spending that the kit has not answered in time counts as made, so that it holds up no later one: its coins may
// then come twice, but are never lost.
void OfferwallManager::GetCurrencyBalanceResponse(const std::string& currencyName, int balance) {
    Log::Info("Currency Name {} Balance {}", currencyName, balance);
    const engine::Seconds now = engine::Clock::Current().UnscaledNow();
    if (_spending && now - _spendingSince >= WaitingCover::kPatience) {
        ++_overdueSpendings;
        Credit(*std::exchange(_spending, std::nullopt));
    }
    if (balance > 0 && !_spending) {
        _spending = _journal.Write(_journal.NewKey(kKeyPrefix), kSpend, {{"coins", balance}});
        _spendingSince = now;
        _kit.SpendCurrency(balance);
    }
}

void OfferwallManager::SpendSuccess(int balance) {
    Log::Info("Spended Currency balance {}", balance);
    Log::Info("Added coins {}", balance);
    if (const std::optional<MoneyRecord> spent = std::exchange(_spending, std::nullopt)) {
        Credit(*spent);
    } else {
        IsOverdueAnswer();
    }
}

void OfferwallManager::SpendFail(const std::string& error) {
    LogError(error);
    if (IsOverdueAnswer()) {
        return;
    }
    if (const std::optional<MoneyRecord> unspent = std::exchange(_spending, std::nullopt)) {
        _journal.Settle(*unspent);
    }
}

// Such a spending has been credited already, whatever its answer says. A failure is taken for its answer rather than
// for that of the spending in hand, which then counts as made once it is overdue: its coins may come twice, but a
// failure that belongs to another spending cannot take them.
bool OfferwallManager::IsOverdueAnswer() {
    if (_overdueSpendings == 0) {
        return false;
    }
    --_overdueSpendings;
    Log::Info("The answer to a spending that was counted as made");
    return true;
}

// No read tells whether a credit whose answer was lost was booked, so it is asked for again: the player may get the
// coins twice, but never loses them. A spending that the kit did not answer before the game quit counts as made.
void OfferwallManager::CreditOwed() {
    for (const MoneyRecord& record : _journal.FindAll(kKeyPrefix)) {
        // A key carries the moment of its spending, so no other account's record has the key of the one in hand.
        const bool spending = _spending && _spending->key == record.key;
        if (!spending && !_journal.IsOut(record)) {
            Credit(record);
        }
    }
}

// The coins go to the account whose journal holds the spending: while another is in, they wait for its next login.
void OfferwallManager::Credit(const MoneyRecord& owed) {
    const int coins = owed.Fact<int>("coins");
    if (coins <= 0) {
        _journal.Settle(owed);
        return;
    }
    if (!_journal.IsHere(owed)) {
        _journal.MoveOn(owed, kOwed, owed.facts);
        return;
    }
    const MoneyRecord sent = _journal.MoveOn(owed, kCredit, owed.facts);
    // Two credits may be on their way at once, and the answer of the one booked first may come last.
    const auto onBooked = [this, sent,
                           shown = BalancesShown(_playerController)](const balance::ResponseUserBalanceDto& balances) {
        _journal.Landed(sent);
        _journal.Settle(sent);
        TakeBalances(_client, _playerController, shown, balances);
    };
    const auto onFailure = [this, sent] {
        _journal.Landed(sent);
        _journal.MoveOn(sent, kOwed, sent.facts);
    };
    _journal.Sending(sent);
    _client.UpdateBalance(AcrossLogins(Life()), TypeCurrency::COIN_CURRENCY, TypeBalance::PER_LEVEL, coins, onBooked,
                          onFailure);
}

}  // namespace core
