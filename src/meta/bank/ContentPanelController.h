#pragma once

#include "meta/bank/DailyRewardsPanelController.h"
#include "meta/bank/TogglesPanelController.h"
#include "meta/popups/store/PackShop.h"

namespace meta {

// The bank's offerwall tab.
class OfferwallPanel : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* openButton MEMBER _openButton REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing);

private:
    engine::Button* _openButton = nullptr;
};

// The bank's cash-out tab: the ways to the conversion of genius points and to the cash-out.
class CashOutPanel : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* brainToRealMoneyButton MEMBER _brainToRealMoneyButton REQUIRED)
    Q_PROPERTY(engine::Button* moneyToRealMoneyButton MEMBER _moneyToRealMoneyButton REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing);

private:
    void Open(engine::Button& button, core::PopupNames popup, std::shared_ptr<core::BasePopupModel> model);

    engine::Injected<core::PlayerController> _player{this};
    engine::Button* _brainToRealMoneyButton = nullptr;
    engine::Button* _moneyToRealMoneyButton = nullptr;
};

// The four tabs of the bank, of which one is shown.
class ContentPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::PackShop* coinsPanel MEMBER _coinsPanel REQUIRED)
    Q_PROPERTY(meta::OfferwallPanel* offerwallPanel MEMBER _offerwallPanel REQUIRED)
    Q_PROPERTY(meta::DailyRewardsPanelController* dailyPanel MEMBER _dailyPanel REQUIRED)
    Q_PROPERTY(meta::CashOutPanel* cashOutPanel MEMBER _cashOutPanel REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing);
    void SetActivePanel(BankPanelNames tab);

private:
    PackShop* _coinsPanel = nullptr;
    OfferwallPanel* _offerwallPanel = nullptr;
    DailyRewardsPanelController* _dailyPanel = nullptr;
    CashOutPanel* _cashOutPanel = nullptr;
};

}  // namespace meta
