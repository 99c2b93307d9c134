#pragma once

#include "hud/counters/CoinsPanelController.h"
#include "hud/counters/GPPanelController.h"
#include "hud/hearts/ClockController.h"
#include "hud/hearts/HeartPanelController.h"

namespace hud {

// The other counters only follow the player; the hearts grow back on the backend. This asks when the next one is due,
// runs the clock until then, and keeps the hearts counter up to date.
class MoneyPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::HeartPanelController* heartPanelController MEMBER _heartPanelController REQUIRED)
    Q_PROPERTY(hud::ClockController* timer MEMBER _timer REQUIRED)

protected:
    void Start() override;
    void InitTimer();
    virtual void CompleteTimerCallback();

private:
    void ChangeCountHearts(int value);
    void OnHeartsDataLoaded(const balance::ResponseGenerateHeartsRemainingTimeDto& data);

    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::Client> _client{this};
    HeartPanelController* _heartPanelController = nullptr;
    ClockController* _timer = nullptr;
};

// The map's asks for the hearts even when they seem full, and can make its neighbours deaf to taps.
class MapMoneyPanelController : public hud::MoneyPanelController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::MapCoinsPanelController* coinsPanelController MEMBER _coinsPanelController REQUIRED)
    Q_PROPERTY(hud::MapGPPanelController* gpPanelController MEMBER _gpPanelController REQUIRED)

public:
    // Of the coins and the genius points; the other buttons stay usable.
    void BlockClickButtonsOnTopPanel(bool value);

protected:
    void Start() override;
    void CompleteTimerCallback() override;

private:
    MapCoinsPanelController* _coinsPanelController = nullptr;
    MapGPPanelController* _gpPanelController = nullptr;
};

}  // namespace hud
