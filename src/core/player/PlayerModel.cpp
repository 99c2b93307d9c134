/*
 * Carries out the changes to the player's numbers that take more than a plain write. Sums go
 * through a saturating addition, and the highest level is merged with the one already held. A
 * changed real money balance starts a coroutine that waits for the client's ticket list, then
 * posts the total to the push service as an event and as a tag.
 */
#include "core/player/PlayerModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Money.h"
#include "core/gateway/Client.h"

namespace core {
namespace {

constexpr const char* kCashEvent = "CashEvent";
constexpr int kTicketPaidOut = 2;

}  // namespace

PlayerModel::PlayerModel(Client& client, platform::Push& push, int level, int coins, int bucks, int hearts,
                         int maxCountHearts)
    : _coins(coins),
      _gp(bucks),
      _level(level),
      _hearts(hearts),
      _maxHearts(maxCountHearts),
      _client(client),
      _push(push) {}

void PlayerModel::SetMaxGameLevel(int level) {
    _maxGameLevel.Set(std::max(level, _maxGameLevel.Value()));
}

void PlayerModel::SetRealMoney(int value) {
    // Setting 500 over 500 does nothing, so a repeated answer sends no second report.
    if (value != _realMoney.Value()) {
        EveryDollarUpdate(value);
        _realMoney.Set(value);
    }
}

void PlayerModel::Add(Number& number, int amount) {
    number.Set(SaturatingAdd(number.Value(), amount));
}

// The campaigns go by all that the player has earned: the balance and what was already paid out.
engine::Task<> PlayerModel::EveryDollarUpdate(int cents) {
    const balance::ResponseTicketDto tickets = co_await _client.GetRealMoneyTickets();
    auto total = static_cast<float>(cents);
    for (const balance::TicketDto& ticket : tickets.data()) {
        if (ticket.currency() == static_cast<int>(TypeCurrency::REAL_CURRENCY) && ticket.status() == kTicketPaidOut) {
            total += static_cast<float>(ticket.amount());
        }
    }
    // A balance of 250 cents and a paid-out ticket of 1000 make 1250, or 12.5 at 100 cents to the
    // dollar. The total is a float, so the division keeps the cents.
    const float dollars = total / kCentsPerDollar;
    _push.PostEvent(kCashEvent, {{kCashEvent, dollars}});
    _push.SetStringTag(kCashEvent, fmt::format("{}", dollars));
}

}  // namespace core
