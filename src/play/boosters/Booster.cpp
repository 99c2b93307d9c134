#include "play/boosters/Booster.h"

#include <array>

#include "core/player/Transaction.h"
#include "core/settings/BalanceSettings.h"

namespace play {

using core::BalanceSettings;
using core::IReadOnlyPlayerModel;
using core::PlayerController;
using core::TypeCurrency;

struct Booster::Traits {
    TypeCurrency currency;
    decltype(&BalanceSettings::GetUseWandCoins) price;
    decltype(&IReadOnlyPlayerModel::BalanceBoosterWand) stock;
    decltype(&PlayerController::UpdateCountBoosterWand) spend;
    const char* usageEvent;
    const char* countTag;
};

const Booster::Traits& Booster::TraitsOf(BoosterKind kind) {
    static constexpr std::array kTraits{
        Traits{TypeCurrency::BOOSTER_LIGHT_BULB, &BalanceSettings::GetUseOpenLetterCoins,
               &IReadOnlyPlayerModel::BalanceBoosterLightBulb, &PlayerController::UpdateCountBoosterLightBulb,
               "LightBulbBonusUsage", "LightBulbBonusCount"},
        Traits{TypeCurrency::BOOSTER_TARGET, &BalanceSettings::GetUseTargetCoins,
               &IReadOnlyPlayerModel::BalanceBoosterTarget, &PlayerController::UpdateCountBoosterTarget,
               "TargetBonusUsage", "TargetBonusCount"},
        Traits{TypeCurrency::BOOSTER_WAND, &BalanceSettings::GetUseWandCoins, &IReadOnlyPlayerModel::BalanceBoosterWand,
               &PlayerController::UpdateCountBoosterWand, "WandBonusUsage", "WandBonusCount"},
    };
    return kTraits.at(static_cast<std::size_t>(kind));
}

Booster::Booster(BoosterKind kind, const engine::Container& services)
    : _traits(TraitsOf(kind)),
      _player(services.Resolve<PlayerController>()),
      _client(services.Resolve<core::Client>()),
      _push(services.Resolve<platform::Push>()),
      _price(std::abs((services.Resolve<BalanceSettings>().*_traits.price)())) {}

const engine::Observable<int>& Booster::Stock() const {
    return (_player.GetPlayerModel().*_traits.stock)();
}

std::optional<BoosterPayment> Booster::WayToPay() const {
    if (Stock().Value() > 0) {
        return BoosterPayment::Stock;
    }
    if (_player.GetCoinsValue() >= _price) {
        return BoosterPayment::Coins;
    }
    return std::nullopt;
}

void Booster::Pay(BoosterPayment payment, Use use) const {
    if (payment == BoosterPayment::Stock) {
        const auto onSpent = [*this, use] {
            if (!use()) {
                Refund(_traits.currency, 1);
            }
        };
        (_player.*_traits.spend)(_player.Life(), 1, onSpent, {});
        return;
    }
    const auto onPaid = [*this, use](const balance::ResponseUserBalanceDto& answer) {
        _player.SetCoinsValue(answer.balancecoin());
        if (!use()) {
            Refund(TypeCurrency::COIN_CURRENCY, _price);
        }
    };
    const core::Transaction charge{TypeCurrency::COIN_CURRENCY, core::TypeBalance::REDUCE, _price};
    charge.Send(_client, _player, {.life = _player.Life(), .onAnswer = onPaid});
}

void Booster::ReportUsage() const {
    _push.PostEvent(_traits.usageEvent, {{_traits.countTag, Stock().Value()}});
    _push.SetIntTag(_traits.countTag, Stock().Value());
}

void Booster::Refund(TypeCurrency currency, int amount) const {
    _client.UpdateBalance(_player.Life(), currency, core::TypeBalance::PER_LEVEL, amount,
                          [&player = _player](const auto& answer) { player.SetBalances(answer); });
}

}  // namespace play
