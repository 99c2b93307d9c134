#pragma once

#include "core/player/PlayerController.h"
#include "core/popups/PopupManager.h"
#include "engine/Engine.h"

namespace meta {

// A signed number of coins.
class FlyCoinsView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* coinsText MEMBER _coinsText REQUIRED)

public:
    void SetCoinsTextValue(int value) { _coinsText->SetText(fmt::format("{}{}", value > 0 ? "+" : "", value)); }

private:
    engine::Label* _coinsText = nullptr;
};

// For demonstrations: congratulates on a cash prize, and raises the cash on screen. Nothing is booked.
class CongratulationMoneyInvok : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* invoke MEMBER _invoke REQUIRED)
    // The prize as it reads, and in cents.
    Q_PROPERTY(QString countsMoney MEMBER _countsMoney REQUIRED)
    Q_PROPERTY(int count MEMBER _count)

protected:
    void Start() override;

private:
    static constexpr int kUsualCents = 10000;

    engine::Task<> Congratulate();

    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Button* _invoke = nullptr;
    QString _countsMoney;
    int _count = kUsualCents;
};

}  // namespace meta
