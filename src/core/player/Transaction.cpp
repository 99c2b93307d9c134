#include "core/player/Transaction.h"

#include "core/player/BookedPrizes.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using Balances = balance::ResponseUserBalanceDto;

std::int64_t BalanceIn(const Balances& balances, TypeCurrency currency) {
    switch (currency) {
        case TypeCurrency::REAL_CURRENCY: return balances.balancereal();
        case TypeCurrency::COIN_CURRENCY: return balances.balancecoin();
        case TypeCurrency::HEART_CURRENCY: return balances.balanceheart();
        case TypeCurrency::GP_CURRENCY: return balances.balancegp();
        case TypeCurrency::BOOSTER_LIGHT_BULB: return balances.balanceboosterlightbulb();
        case TypeCurrency::BOOSTER_TARGET: return balances.balanceboostertarget();
        case TypeCurrency::BOOSTER_WAND: return balances.balanceboosterwand();
        default: return 0;
    }
}

}  // namespace

void Transaction::Send(Client& client, const PlayerController& player,
                       const Reply<Client::Callback<Balances>>& reply) const {
    // The gateway would take a callback that throws for a failure.
    const auto succeed = [reply](const Balances& balances) { engine::Guarded([&] { reply.Succeed(balances); }); };
    const auto fail = [reply] { reply.Fail(); };
    const auto judge = [*this, &player, succeed, fail](const Balances& balances) {
        const std::int64_t change = BalanceIn(balances, currency) - BalanceOf(player, currency);
        (type == TypeBalance::REDUCE ? -change : change) == amount ? succeed(balances) : fail();
    };
    client.UpdateBalance(reply.life, currency, type, amount, succeed,
                         [&client, life = reply.life, judge, fail] { client.GetBalance(life, judge, fail); });
}

}  // namespace core
