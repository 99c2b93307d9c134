#include "core/player/BookedPrizes.h"

#include "core/Money.h"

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

void AddBookedPrize(PlayerController& player, TypeCurrency currency, int amount) {
    const int total = SaturatingAdd(BalanceOf(player, currency), amount);
    switch (currency) {
        case TypeCurrency::COIN_CURRENCY: player.SetCoinsValue(total); break;
        case TypeCurrency::HEART_CURRENCY: player.SetHeartValue(total); break;
        case TypeCurrency::GP_CURRENCY: player.SetGPValue(total); break;
        case TypeCurrency::BOOSTER_LIGHT_BULB: player.ChangeBoosterLightBulb(amount); break;
        case TypeCurrency::BOOSTER_TARGET: player.ChangeBoosterTarget(amount); break;
        case TypeCurrency::BOOSTER_WAND: player.ChangeBoosterWand(amount); break;
        default: break;
    }
}

}  // namespace core
