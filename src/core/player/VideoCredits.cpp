#include "core/player/VideoCredits.h"

#include "core/player/BookedPrizes.h"

namespace core {
namespace {

// The stages of a credit's record.
constexpr const char* kCredit = "credit";  // It is asked for.
constexpr const char* kOwed = "owed";      // Its asking failed, and it is not booked.

}  // namespace

VideoCredits::VideoCredits(Client& client, PlayerController& player, MoneyJournal& journal)
    : _client(client), _player(player), _journal(journal) {
    _journal.AddSettler(kKeyPrefix,
                        [this](const MoneyRecord& record) { Send(_journal.MoveOn(record, kCredit, record.facts)); });
}

void VideoCredits::Credit(TypeCurrency currency, int amount) {
    if (amount <= 0) {
        return;
    }
    const MoneyRecord sent = _journal.Write(_journal.NewKey(kKeyPrefix), kCredit,
                                            {{"currency", static_cast<int>(currency)}, {"amount", amount}});
    // Shown at once, as the video ends; the answer, or the reading after a failure, puts the books on the counter. A
    // credit that is asked for again shows when it is booked, since the counter may hold it still.
    if (currency == TypeCurrency::COIN_CURRENCY) {
        _player.SetCoinsValue(SaturatingAdd(_player.GetCoinsValue(), amount));
    } else if (currency == TypeCurrency::GP_CURRENCY) {
        _player.SetGPValue(SaturatingAdd(_player.GetGPValue(), amount));
    }
    Send(sent);
}

void VideoCredits::CreditOwed() {
    for (const MoneyRecord& record : _journal.FindAll(kKeyPrefix)) {
        if (!_journal.IsOut(record)) {
            Send(_journal.MoveOn(record, kCredit, record.facts));
        }
    }
}

void VideoCredits::Send(const MoneyRecord& sent) {
    const auto currency = static_cast<TypeCurrency>(sent.Fact<int>("currency"));
    const int amount = sent.Fact<int>("amount");
    if (amount <= 0 || (currency != TypeCurrency::COIN_CURRENCY && currency != TypeCurrency::GP_CURRENCY)) {
        _journal.Settle(sent);
        return;
    }
    const auto onBooked = [this, sent,
                           shown = BalancesShown(_player)](const balance::ResponseUserBalanceDto& balances) {
        _journal.Landed(sent);
        _journal.Settle(sent);
        TakeBalances(_client, _player, shown, balances);
    };
    const auto onFailure = [this, sent] {
        _journal.Landed(sent);
        _journal.MoveOn(sent, kOwed, sent.facts);
    };
    _journal.Sending(sent);
    _client.UpdateBalance(AcrossLogins(Life()), currency, TypeBalance::PER_LEVEL, amount, onBooked, onFailure);
}

}  // namespace core
