#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "core/Money.h"
#include "core/player/PlayerController.h"

namespace core {

// Zero for a currency that the game does not keep.
int BalanceOf(const PlayerController& player, TypeCurrency currency);

// The same of the balances message of any schema package.
template <class Balances>
int BalanceIn(const Balances& balances, TypeCurrency currency) {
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

// A prize that the backend has booked by the time it answers, and that the screen counts only when it is collected.
// The answer's own balances are not trusted to hold it. Every other answer carries all the balances, so one that was
// taken after the call went may hold the prize or not, as the backend booked them: a prize whose call was marked as it
// went (`PrizeBookedOver`) is added only while its booking is the only answer taken since, and otherwise the balances
// are read. A prize known only from its answer is held against the player's balance of that moment: what another
// answer brings in later is not added twice, and the next balances settle it.
struct BookedPrize {
    // A prize below nothing is none.
    static BookedPrize From(TypeCurrency currency, int amount, const PlayerController& player) {
        const int prize = std::max(amount, 0);
        return {.currency = currency, .amount = prize, .balance = SaturatingAdd(BalanceOf(player, currency), prize)};
    }

    TypeCurrency currency = TypeCurrency::EMPTY;
    int amount = 0;
    // With the prize in it, for a prize known only from its answer.
    int balance = 0;
    // The answers that the balances had taken as the call went (`PlayerController::BalancesTaken`).
    std::optional<int> takenAtSending;
};

// Adds as much of the prize as no later answer has brought in already, or reads the balances where one may have.
void AddBookedPrize(PlayerController& player, const BookedPrize& prize);

template <class Balances>
void SetBalancesButBoosters(PlayerController& player, const Balances& balances) {
    player.SetGPValue(balances.balancegp());
    player.SetCoinsValue(balances.balancecoin());
    player.SetHeartValue(balances.balanceheart());
    player.SetRealMoneyValue(balances.balancereal());
    player.SetPendingCoinsValue(balances.balancepiggybank());
}

// Copies in every balance from the backend, whatever screen is there by then.
void ReloadBalances(Client& client, PlayerController& player);

// The balances on screen when a call is sent, and whose they are, to tell later whether its answer is the latest word
// on them.
struct ShownBalances {
    std::array<int, 8> balances{};
    AccountRef account;
    // The account's stay in which they were shown: once it has left and come back, its login brought balances of its
    // own, which may be newer than the answer or older.
    engine::LifetimeRef stay;
};
ShownBalances BalancesShown(const PlayerController& player);
// A prize that the backend booked with the answer to a call sent when the balances had taken that many answers, once
// its booking has been counted (`PlayerController::TakeBooking`) as the answer came.
BookedPrize PrizeBookedOver(TypeCurrency currency, int amount, int takenAtSending);
// Copies in the answer, unless another answer has moved the balances since the call was sent: then this one may be
// older than what is shown, and they are read anew. An answer that lands while another account is in is nothing of
// that account, whose login brought in its own balances; one that lands once its account has come back cannot be
// held against the balances that the return brought, and has them read anew.
void TakeBalances(Client& client, PlayerController& player, const ShownBalances& atSending,
                  const balance::ResponseUserBalanceDto& answer);

}  // namespace core
