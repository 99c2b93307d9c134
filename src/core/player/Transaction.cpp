/*
 * Sends one balance change and, if the call fails, decides from a fresh read of the balances
 * whether it was booked after all.
 */
#include "core/player/Transaction.h"

#include "core/player/BookedPrizes.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using Balances = balance::ResponseUserBalanceDto;

}  // namespace

void Transaction::Send(Client& client, const PlayerController& player,
                       const Reply<Client::Callback<Balances>>& reply) const {
    // The gateway would take a callback that throws for a failure.
    const auto succeed = [reply](const Balances& balances) { engine::Guarded([&] { reply.Succeed(balances); }); };
    const auto fail = [reply] { reply.Fail(); };
    // Copies the transaction, which may be gone when the answer comes; the player is held by
    // reference and must still be there.
    const auto judge = [*this, &player, succeed, fail](const Balances& balances) {
        // Widened to 64 bits, since the difference of two ints can overflow. For a REDUCE of 30,
        // 70 read against 100 shown gives -30, which is negated and matches.
        const std::int64_t change = std::int64_t{BalanceIn(balances, currency)} - BalanceOf(player, currency);
        (type == TypeBalance::REDUCE ? -change : change) == amount ? succeed(balances) : fail();
    };
    client.UpdateBalance(reply.life, currency, type, amount, succeed,
                         [&client, life = reply.life, judge, fail] { client.GetBalance(life, judge, fail); });
}

}  // namespace core
