#pragma once

#include "core/player/PlayerController.h"

namespace core {

// A payment, or the delivery of what was paid for. The balance that the player sees follows only its answer.
struct Transaction {
    TypeCurrency currency;
    TypeBalance type;
    int amount;

    // A call can fail after the backend has booked it, so after a failure the balances are read: if they have moved
    // by the amount, that read is the answer. Else a lost answer would cost a payment, or deliver twice.
    void Send(Client& client, const PlayerController& player,
              const Reply<Client::Callback<balance::ResponseUserBalanceDto>>& reply) const;
};

}  // namespace core
