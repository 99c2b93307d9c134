/*
 * Decides how a booster can be paid for and passes the charge to the shared purchase service. What
 * differs between the kinds lies in one table of traits, so the methods need no case for each
 * kind. WayToPay only looks, and Buy then charges the way it is given, without checking again.
 */
#include "play/boosters/Booster.h"

#include <array>

#include "core/Money.h"
#include "core/settings/BalanceSettings.h"

namespace play {

using core::BalanceSettings;
using core::IReadOnlyPlayerModel;
using core::TypeCurrency;

// The price and the stock are pointers to member functions, called on the settings and on the
// player model.
struct Booster::Traits {
    TypeCurrency currency;
    decltype(&BalanceSettings::GetUseWandCoins) price;
    decltype(&IReadOnlyPlayerModel::BalanceBoosterWand) stock;
    const char* usageEvent;
    const char* countTag;
};

const Booster::Traits& Booster::TraitsOf(BoosterKind kind) {
    static constexpr std::array kTraits{
        Traits{TypeCurrency::BOOSTER_LIGHT_BULB, &BalanceSettings::GetUseOpenLetterCoins,
               &IReadOnlyPlayerModel::BalanceBoosterLightBulb, "LightBulbBonusUsage", "LightBulbBonusCount"},
        Traits{TypeCurrency::BOOSTER_TARGET, &BalanceSettings::GetUseTargetCoins,
               &IReadOnlyPlayerModel::BalanceBoosterTarget, "TargetBonusUsage", "TargetBonusCount"},
        Traits{TypeCurrency::BOOSTER_WAND, &BalanceSettings::GetUseWandCoins, &IReadOnlyPlayerModel::BalanceBoosterWand,
               "WandBonusUsage", "WandBonusCount"},
    };
    // The kind is the index, so the rows must keep the order of BoosterKind: Wand is 2 and takes
    // the third row. The table is static, which lets a booster keep a reference to its row.
    return kTraits.at(static_cast<std::size_t>(kind));
}

Booster::Booster(BoosterKind kind, const engine::Container& services)
    : _traits(TraitsOf(kind)),
      _player(services.Resolve<core::PlayerController>()),
      _purchase(services.Resolve<BoosterPurchase>()),
      _push(services.Resolve<platform::Push>()),
      _price(std::abs((services.Resolve<BalanceSettings>().*_traits.price)())) {}

const engine::Observable<int>& Booster::Stock() const {
    return (_player.GetPlayerModel().*_traits.stock)();
}

std::optional<BoosterPayment> Booster::WayToPay() const {
    // A stock of 1 with 1 already being paid leaves 0, so the coins are tried next.
    if (core::SaturatingSubtract(Stock().Value(), _purchase.Pending(_traits.currency)) > 0) {
        return BoosterPayment::Stock;
    }
    // Exactly enough will do: 100 coins with 40 pending still cover a price of 60.
    if (core::SaturatingSubtract(_player.GetCoinsValue(), _purchase.Pending(TypeCurrency::COIN_CURRENCY)) >= _price) {
        return BoosterPayment::Coins;
    }
    return std::nullopt;
}

void Booster::Buy(BoosterPayment payment, const BoosterBoard& board, const std::vector<core::LetterPositionData>& cells,
                  engine::LifetimeRef level, BoosterPurchase::Show show, engine::Action onPaid) const {
    if (payment == BoosterPayment::Stock) {
        // From the stock a use always costs one piece, whatever the price in coins.
        _purchase.Buy(_traits.currency, 1, board, cells, std::move(level), std::move(show), std::move(onPaid));
    } else {
        _purchase.Buy(TypeCurrency::COIN_CURRENCY, _price, board, cells, std::move(level), std::move(show),
                      std::move(onPaid));
    }
}

void Booster::ReportUsage() const {
    // The stock is read at the time of the call, so a report made before a charge has gone through
    // may show the count from before it.
    _push.PostEvent(_traits.usageEvent, {{_traits.countTag, Stock().Value()}});
    _push.SetIntTag(_traits.countTag, Stock().Value());
}

}  // namespace play
