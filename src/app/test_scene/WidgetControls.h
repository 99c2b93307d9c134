#pragma once

#include "meta/popups/rewards/PrizeAids.h"

namespace app {

// The buttons of the test scene's widgets: two count the coin text up and down, and one brings the info panel back.
class WidgetControls : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::FlyCoinsView* coinsView MEMBER _coinsView REQUIRED)
    Q_PROPERTY(engine::Button* moreButton MEMBER _moreButton REQUIRED)
    Q_PROPERTY(engine::Button* fewerButton MEMBER _fewerButton REQUIRED)
    Q_PROPERTY(int step MEMBER _step REQUIRED)
    Q_PROPERTY(engine::Node* infoView MEMBER _infoView REQUIRED)
    Q_PROPERTY(engine::Button* infoButton MEMBER _infoButton REQUIRED)

protected:
    void Start() override;

private:
    void AddCoins(int amount);

    meta::FlyCoinsView* _coinsView = nullptr;
    engine::Button* _moreButton = nullptr;
    engine::Button* _fewerButton = nullptr;
    int _step = 0;
    engine::Node* _infoView = nullptr;
    engine::Button* _infoButton = nullptr;
    int _coins = 0;
};

}  // namespace app
