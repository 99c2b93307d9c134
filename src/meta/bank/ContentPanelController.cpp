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

void ContentPanelController::Init(const engine::LifetimeRef& showing) {
    _coinsPanel->Open(showing);
    _offerwallPanel->Init(showing);
    _dailyPanel->Init(showing);
    _cashOutPanel->Init(showing);
}

void ContentPanelController::SetActivePanel(BankPanelNames tab) {
    _coinsPanel->SetActive(tab == BankPanelNames::COINS_PANEL);
    _offerwallPanel->SetActive(tab == BankPanelNames::OFFERWALL_PANEL);
    _dailyPanel->SetActive(tab == BankPanelNames::DAILY_PANEL);
    _cashOutPanel->SetActive(tab == BankPanelNames::CASHOUT_PANEL);
}

}  // namespace meta
