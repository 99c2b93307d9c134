/*
 * Shows one of the bank's four tabs at a time and wires the buttons inside them. The view listens
 * to the flags of the model, and a flag that turns true makes its panel the only active one. Each
 * tab is set up in Init, whether or not it is the first to be seen, so a later switch only changes
 * which panel is active.
 */
#include "meta/bank/ContentPanelController.h"

#include "core/audio/MusicManager.h"
#include "core/popups/models/CashOutModels.h"
#include "core/services/OfferwallManager.h"
#include "engine/widgets/DisableDuring.h"

namespace meta {

void OfferwallPanel::Init(const engine::LifetimeRef& showing) {
    _openButton->OnClick(showing, [this] { Services().Resolve<core::OfferwallManager>().ShowOfferwall(); });
}

void CashOutPanel::Init(const engine::LifetimeRef& showing) {
    // The balance is read inside the handler, so the popup gets the points held at the tap, not
    // those held at Init.
    _brainToRealMoneyButton->OnClick(showing, [this] {
        Open(*_brainToRealMoneyButton, core::PopupNames::CHOOSE_PAYMENT_GP_POPUP,
             std::make_shared<core::ChoosePaymentMethodGeniusPointsModel>(_player->GetGPValue()));
    });
    _moneyToRealMoneyButton->OnClick(showing, [this] {
        Open(*_moneyToRealMoneyButton, core::PopupNames::CASH_BALANCE_POPUP,
             std::make_shared<core::CashBalancePopupModel>(_player->GetRealMoneyValue(), core::PayMethod::PayPal));
    });
}

void CashOutPanel::Open(engine::Button& button, core::PopupNames popup, std::shared_ptr<core::BasePopupModel> model) {
    Services().Resolve<core::MusicManager>().PlaySound(core::SoundsNames::MenuButtonClick);
    engine::DisableDuring(button, Services().Resolve<core::PopupManager>().ShowPopup(popup, std::move(model)));
}

void ContentPanelView::Init(const engine::LifetimeRef& showing, const ContentPanelModel& model) {
    const std::pair<const engine::Observable<bool>*, engine::Component*> flags[] = {
        {&model.coinsPanelActive, _coinsPanel},
        {&model.offerwallPanelActive, _offerwallPanel},
        {&model.dailyPanelActive, _dailyPanel},
        {&model.cashOutPanelActive, _cashOutPanel},
    };
    for (const auto& [flag, panel] : flags) {
        flag->SubscribeToChanges(showing, [this, panel](bool active) {
            // A false is passed over: going from daily to coins, the tab bar sets coins true
            // before daily false, and the second must not undo the first.
            if (active) {
                ShowOnly(*panel);
            }
        });
    }
    // The enum value is the index into Panels(), so DAILY_PANEL, which is 2, gives _dailyPanel;
    // at() throws for a value outside 0 to 3.
    ShowOnly(*Panels().at(static_cast<std::size_t>(model.firstActivePanel)));
    _coinsPanel->Open(showing);
    _offerwallPanel->Init(showing);
    _cashOutPanel->Init(showing);
}

void ContentPanelView::ShowOnly(const engine::Component& panel) const {
    for (engine::Component* each : Panels()) {
        each->SetActive(each == &panel);
    }
}

void ContentPanelController::Init(const engine::LifetimeRef& showing, const ContentPanelModel& model) {
    _view->Init(showing, model);
    _dailyRewardsPanelController->Init(showing);
}

}  // namespace meta
