/*
 * Holds the content side of the bank: the tab panels, the flags that choose between them, and the
 * view and controller that run them. Whoever owns the ContentPanelModel sets a flag to true, and
 * the view, subscribed in Init, activates that panel and turns the others off. The view subscribes
 * to the model's observables in place, so flags have to be set on that same object and not on a
 * copy.
 */
#pragma once

#include "meta/bank/DailyRewardsPanelController.h"
#include "meta/bank/StorePanelController.h"
#include "meta/bank/TogglesPanelController.h"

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
    // Shared by both buttons: plays the click sound, shows the popup with its model, and passes
    // the tapped button to DisableDuring together with what ShowPopup returned.
    void Open(engine::Button& button, core::PopupNames popup, std::shared_ptr<core::BasePopupModel> model);

    engine::Injected<core::PlayerController> _player{this};
    engine::Button* _brainToRealMoneyButton = nullptr;
    engine::Button* _moneyToRealMoneyButton = nullptr;
};

// Which of the bank's four tabs is shown: the one whose flag was set last.
struct ContentPanelModel {
    engine::Observable<bool> coinsPanelActive{false};
    engine::Observable<bool> offerwallPanelActive{false};
    engine::Observable<bool> dailyPanelActive{false};
    engine::Observable<bool> cashOutPanelActive{false};
    // Read once, in the view's Init; later switches go by the flags alone.
    BankPanelNames firstActivePanel{};
};

// The four tabs of the bank, of which one is shown.
class ContentPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::StorePanelController* coinsPanel MEMBER _coinsPanel REQUIRED)
    Q_PROPERTY(meta::OfferwallPanel* offerwallPanel MEMBER _offerwallPanel REQUIRED)
    Q_PROPERTY(meta::DailyRewardsPanelView* dailyPanel MEMBER _dailyPanel REQUIRED)
    Q_PROPERTY(meta::CashOutPanel* cashOutPanel MEMBER _cashOutPanel REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing, const ContentPanelModel& model);

private:
    void ShowOnly(const engine::Component& panel) const;
    // Must keep the order of BankPanelNames, because Init uses the enum value as an index into
    // this array.
    std::array<engine::Component*, 4> Panels() const {
        return {_coinsPanel, _offerwallPanel, _dailyPanel, _cashOutPanel};
    }

    StorePanelController* _coinsPanel = nullptr;
    OfferwallPanel* _offerwallPanel = nullptr;
    // Only switched on and off by this view; its rows are filled and claimed by
    // DailyRewardsPanelController.
    DailyRewardsPanelView* _dailyPanel = nullptr;
    CashOutPanel* _cashOutPanel = nullptr;
};

// Sets up the view first, then the daily rewards, both under the same showing.
class ContentPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ContentPanelView* view MEMBER _view REQUIRED)
    Q_PROPERTY(
        meta::DailyRewardsPanelController* dailyRewardsPanelController MEMBER _dailyRewardsPanelController REQUIRED)

public:
    void Init(const engine::LifetimeRef& showing, const ContentPanelModel& model);

private:
    ContentPanelView* _view = nullptr;
    DailyRewardsPanelController* _dailyRewardsPanelController = nullptr;
};

}  // namespace meta
