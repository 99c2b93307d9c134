#pragma once

#include "hud/counters/CounterController.h"
#include "hud/flights/FlyRealMoneyAnimationController.h"

namespace hud {

// The player's cash, which rings at every change. A tap offers to cash it out.
class GameRealMoneyPanelController : public hud::CounterController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::FlyRealMoneyAnimationController* animationController MEMBER _animationController REQUIRED)

public:
    // Offers to cash it out.
    engine::Task<> OnClickMoneyIcon();

protected:
    void Start() override;
    engine::Task<> OnClick() override { return OnClickMoneyIcon(); }

private:
    void OnChangeRealMoneyValue(int cents);

    engine::Injected<core::Client> _client{this};
    FlyRealMoneyAnimationController* _animationController = nullptr;
};

// The map's floats no rise from an empty wallet.
class RealMoneyPanelController : public hud::GameRealMoneyPanelController {
    Q_OBJECT
    QML_ELEMENT

protected:
    bool FloatsRiseFrom(int previous) const override { return previous > 0; }
};

}  // namespace hud
