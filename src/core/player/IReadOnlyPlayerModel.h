#pragma once

#include "engine/base/Observable.h"

namespace core {

// The player's state as the screens follow it.
class IReadOnlyPlayerModel {
public:
    using Number = engine::Observable<int>;

    virtual ~IReadOnlyPlayerModel() = default;

    virtual const Number& Coins() const = 0;
    // Genius points.
    virtual const Number& GP() const = 0;
    // The number of levels completed.
    virtual const Number& Level() const = 0;
    // The level that the level screen opens, counted from 1.
    virtual const Number& MapLevel() const = 0;
    virtual const Number& Hearts() const = 0;
    // In cents.
    virtual const Number& RealMoney() const = 0;
    virtual const Number& BalanceBoosterLightBulb() const = 0;
    virtual const Number& BalanceBoosterWand() const = 0;
    virtual const Number& BalanceBoosterTarget() const = 0;
    // The coins in the piggy bank.
    virtual const Number& PendingCoins() const = 0;
    virtual const engine::Observable<bool>& IsAdDisabled() const = 0;
    virtual const Number& TotalAdsSeen() const = 0;
    virtual const Number& TotalInterstitialAdsSeen() const = 0;
    virtual const Number& TotalRewardedAdsSeen() const = 0;
    virtual int MaxAmountPiggyBank() const = 0;
    virtual int UserId() const = 0;
};

}  // namespace core
