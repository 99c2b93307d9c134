/*
 * Brings prizes and balances from backend answers into the player's counters without counting
 * anything twice. A caller notes the state as its call goes, with BalancesShown or the count of
 * answers taken, and hands it back with the answer. If nothing else has moved the balances since,
 * the answer or prize is applied directly; otherwise the balances are read anew.
 */
#include "core/player/BookedPrizes.h"

#include <algorithm>

namespace core {

int BalanceOf(const PlayerController& player, TypeCurrency currency) {
    switch (currency) {
        case TypeCurrency::REAL_CURRENCY: return player.GetRealMoneyValue();
        case TypeCurrency::COIN_CURRENCY: return player.GetCoinsValue();
        case TypeCurrency::HEART_CURRENCY: return player.GetHeartValue();
        case TypeCurrency::GP_CURRENCY: return player.GetGPValue();
        case TypeCurrency::BOOSTER_LIGHT_BULB: return player.GetBalanceBoosterLightBulb();
        case TypeCurrency::BOOSTER_TARGET: return player.GetBalanceBoosterTarget();
        case TypeCurrency::BOOSTER_WAND: return player.GetBalanceBoosterWand();
        default: return 0;
    }
}

namespace {

// What the counters show once the prize is in, or nothing if only a reading can tell.
std::optional<int> WithPrize(const PlayerController& player, const BookedPrize& prize, int shown) {
    if (!prize.takenAtSending) {
        // Say 100 was shown and the prize is 20, so prize.balance is 120. If 100 is still shown,
        // the total is 120. If another answer has already raised it to 120, it stays 120. If 10
        // was spent meanwhile, 90 becomes 110.
        return std::min(SaturatingAdd(shown, prize.amount), std::max(shown, prize.balance));
    }
    // Its own booking is the only answer taken since its call went.
    if (player.BalancesTaken() == SaturatingAdd(*prize.takenAtSending, 1)) {
        // With 4 answers taken at sending and 5 now, the fifth is the booking itself. This needs
        // the booking to be counted before the prize is added.
        return SaturatingAdd(shown, prize.amount);
    }
    return std::nullopt;
}

}  // namespace

void AddBookedPrize(PlayerController& player, const BookedPrize& prize) {
    const int shown = BalanceOf(player, prize.currency);
    const std::optional<int> total = WithPrize(player, prize, shown);
    // No total can be worked out, so the prize is not added here and the counters come from the
    // reading.
    if (!total) {
        player.ReadBalances();
        return;
    }
    switch (prize.currency) {
        case TypeCurrency::REAL_CURRENCY: player.SetRealMoneyValue(*total); break;
        case TypeCurrency::COIN_CURRENCY: player.SetCoinsValue(*total); break;
        case TypeCurrency::HEART_CURRENCY: player.SetHeartValue(*total); break;
        case TypeCurrency::GP_CURRENCY: player.SetGPValue(*total); break;
        // Boosters are changed by a difference and not set to a total, so the amount shown is
        // taken off again.
        case TypeCurrency::BOOSTER_LIGHT_BULB: player.ChangeBoosterLightBulb(SaturatingSubtract(*total, shown)); break;
        case TypeCurrency::BOOSTER_TARGET: player.ChangeBoosterTarget(SaturatingSubtract(*total, shown)); break;
        case TypeCurrency::BOOSTER_WAND: player.ChangeBoosterWand(SaturatingSubtract(*total, shown)); break;
        default: break;
    }
}

void ReloadBalances(Client& /*client*/, PlayerController& player) {
    player.ReadBalances();
}

ShownBalances BalancesShown(const PlayerController& player) {
    // TakeBalances compares this whole array, so a change in any one of the eight, pending coins
    // included, causes a new reading.
    return {.balances = {player.GetRealMoneyValue(), player.GetCoinsValue(), player.GetHeartValue(),
                         player.GetGPValue(), player.GetBalanceBoosterLightBulb(), player.GetBalanceBoosterTarget(),
                         player.GetBalanceBoosterWand(), player.GetPendingCoins()},
            .account = player.CurrentAccount(),
            .stay = player.AccountLife()};
}

BookedPrize PrizeBookedOver(TypeCurrency currency, int amount, int takenAtSending) {
    // A negative amount counts as no prize. The balance field stays 0, as it is not used once
    // takenAtSending is set.
    return {.currency = currency, .amount = std::max(amount, 0), .takenAtSending = takenAtSending};
}

void TakeBalances(Client& client, PlayerController& player, const ShownBalances& atSending,
                  const balance::ResponseUserBalanceDto& answer) {
    // No account was in when the call was sent, so the answer is dropped without a reading.
    if (!atSending.account.IsIn()) {
        return;
    }
    // Equal numbers alone are not enough: after a new login they could match by chance, so the
    // stay must also have lasted.
    if (atSending.stay.Alive() && BalancesShown(player).balances == atSending.balances) {
        player.SetBalances(answer);
    } else {
        ReloadBalances(client, player);
    }
}

}  // namespace core
