#pragma once

#include "core/signals/Signals.h"
#include "hud/counters/CounterController.h"
#include "hud/flights/FlyCoinsAnimationController.h"

namespace hud {

// The player's coins. A tap opens the store.
class CoinsPanelController : public hud::CounterController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::FlyCoinsAnimationController* animationController MEMBER _animationController REQUIRED)

public:
    // Opens the store.
    engine::Task<> OnClickCoinsButton();

protected:
    void Start() override;
    engine::Task<> OnClick() override { return OnClickCoinsButton(); }

private:
    void ChangeCoinsCount(int value) { ShowAmount(value, core::TypeCurrency::COIN_CURRENCY); }
    void AnimationFlyCoins(const core::CoinsFlyAnimationSignal& signal);

    FlyCoinsAnimationController* _animationController = nullptr;
};

// The map's can be made deaf to taps.
class MapCoinsPanelController : public hud::CoinsPanelController {
    Q_OBJECT
    QML_ELEMENT

public:
    using CoinsPanelController::BlockClick;
};

}  // namespace hud
