#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"

namespace core {

// What is wrong with an address that a payout is to be sent to, in words for the player; empty if nothing is. The
// address is taken trimmed, and is never cut short.
std::string AddressProblem(std::string_view address);

// A cash-out of cents, or a conversion of genius points: the backend lists a ticket for each.
struct PayoutRequest {
    // REAL_CURRENCY for cash, GP_CURRENCY for genius points.
    TypeCurrency currency = TypeCurrency::REAL_CURRENCY;
    // Cents, or genius points.
    int amount = 0;
    // 1 PayPal, 2 Amazon.
    int method = 1;
    std::string email;
    // What the player is told it is worth.
    std::int64_t cents = 0;
};

// The two roads to a payout, one for cash and one for genius points. Each pays out one request at a time, whatever
// screen is open: the request is in the journal before it is sent, and while its booking is unknown the road offers no
// second one. Whether a request whose answer never came was booked is read from the ticket list: the tickets of its
// kind that were there before it was sent are written down with it, and a new one is its own.
class Payouts : public engine::Living {
public:
    Payouts(Client& client, PlayerController& player, MoneyJournal& journal);

    static std::string KeyOf(TypeCurrency currency);

    // A request of this road has been sent and not settled: nothing new can be asked for on it.
    bool IsInDoubt(TypeCurrency currency) const;
    // A call or a read of this road, made in this run, has not ended yet.
    bool IsUnderWay(TypeCurrency currency) const;
    // Unless the road is in doubt, which it then settles instead. The address is sent trimmed, and one with a problem
    // is not sent.
    void Request(PayoutRequest request);
    // Reads the tickets for a request in doubt. One whose call has not yet ended stays in doubt unless it is booked.
    void Settle(TypeCurrency currency);

    // The backend has booked the payout; the balances are read again after it.
    const engine::Event<PayoutRequest>& OnPaidOut() const { return _onPaidOut; }
    // A step has ended, paid out or not: the road may be free, or still in doubt. A screen then looks again at the road
    // of the account that is in, so the step of another account's changes nothing there.
    const engine::Event<TypeCurrency>& OnChanged() const { return _onChanged; }

private:
    // A road of an account: a call made for one account says nothing of another's request on the same road.
    using Mark = std::pair<int, std::string>;
    static Mark MarkOf(const MoneyRecord& record);

    void Send(const MoneyRecord& sent, const PayoutRequest& request);
    void Judge(const MoneyRecord& record);
    void Paid(const MoneyRecord& sent, const PayoutRequest& request);
    void ShowPaidOut(TypeCurrency currency, int amount, int heldBefore);
    void Changed(TypeCurrency currency);

    Client& _client;
    PlayerController& _player;
    MoneyJournal& _journal;
    // The roads whose payout call, sent in this run, has not ended: until it does, the backend may still book it.
    std::set<Mark> _awaited;
    // The roads with a call or a read of this run outstanding.
    std::multiset<Mark> _underWay;
    engine::Event<PayoutRequest> _onPaidOut;
    engine::Event<TypeCurrency> _onChanged;
};

}  // namespace core
