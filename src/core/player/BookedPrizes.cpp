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

void AddBookedPrize(PlayerController& player, const BookedPrize& prize) {
    const int shown = BalanceOf(player, prize.currency);
    const int total = std::min(SaturatingAdd(shown, prize.amount), std::max(shown, prize.balance));
    switch (prize.currency) {
        case TypeCurrency::REAL_CURRENCY: player.SetRealMoneyValue(total); break;
        case TypeCurrency::COIN_CURRENCY: player.SetCoinsValue(total); break;
        case TypeCurrency::HEART_CURRENCY: player.SetHeartValue(total); break;
        case TypeCurrency::GP_CURRENCY: player.SetGPValue(total); break;
        case TypeCurrency::BOOSTER_LIGHT_BULB: player.ChangeBoosterLightBulb(SaturatingSubtract(total, shown)); break;
        case TypeCurrency::BOOSTER_TARGET: player.ChangeBoosterTarget(SaturatingSubtract(total, shown)); break;
        case TypeCurrency::BOOSTER_WAND: player.ChangeBoosterWand(SaturatingSubtract(total, shown)); break;
        default: break;
    }
}

void ReloadBalances(Client& /*client*/, PlayerController& player) {
    player.ReadBalances();
}

ShownBalances BalancesShown(const PlayerController& player) {
    return {.balances = {player.GetRealMoneyValue(), player.GetCoinsValue(), player.GetHeartValue(),
                         player.GetGPValue(), player.GetBalanceBoosterLightBulb(), player.GetBalanceBoosterTarget(),
                         player.GetBalanceBoosterWand(), player.GetPendingCoins()},
            .account = player.CurrentAccount(),
            .stay = player.AccountLife()};
}

BookedPrize PrizeBookedOver(TypeCurrency currency, int amount, const ShownBalances& atSending) {
    static constexpr std::array kOrder{TypeCurrency::REAL_CURRENCY,      TypeCurrency::COIN_CURRENCY,
                                       TypeCurrency::HEART_CURRENCY,     TypeCurrency::GP_CURRENCY,
                                       TypeCurrency::BOOSTER_LIGHT_BULB, TypeCurrency::BOOSTER_TARGET,
                                       TypeCurrency::BOOSTER_WAND};
    const auto found = std::ranges::find(kOrder, currency);
    const int before = found == kOrder.end() ? 0 : atSending.balances.at(found - kOrder.begin());
    const int prize = std::max(amount, 0);
    return {currency, prize, SaturatingAdd(before, prize)};
}

void TakeBalances(Client& client, PlayerController& player, const ShownBalances& atSending,
                  const balance::ResponseUserBalanceDto& answer) {
    if (!atSending.account.IsIn()) {
        return;
    }
    if (atSending.stay.Alive() && BalancesShown(player).balances == atSending.balances) {
        player.SetBalances(answer);
    } else {
        ReloadBalances(client, player);
    }
}

}  // namespace core
