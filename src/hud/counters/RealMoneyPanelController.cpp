#include "hud/counters/RealMoneyPanelController.h"

#include "core/popups/models/CashOutModels.h"
#include "core/signals/Signals.h"

namespace hud {

void GameRealMoneyPanelController::Start() {
    const auto& cash = Player().GetPlayerModel().RealMoney();
    ShowAmount(cash.Value(), core::TypeCurrency::REAL_CURRENCY);
    cash.SubscribeToChanges(Life(), [this](int cents) { OnChangeRealMoneyValue(cents); });
    OnFlight<core::RealMoneyFlySignal>([this](const auto&) { _animationController->AnimationStart(); });

    // The gateway remembers them, so that the cash-out popups open without a wait. Those ask again if this fails.
    _client->GetSettings().Then(Life(), [](const auto& /*settings*/) {}, [] {});
}

engine::Task<> GameRealMoneyPanelController::OnClickMoneyIcon() {
    Music().PlaySound(core::SoundsNames::MenuButtonClick);
    return Popups().ShowPopup(core::PopupNames::CHOOSE_PAYMENT_POPUP,
                              std::make_shared<core::ChoosePaymentMethodPopupModel>(Player().GetRealMoneyValue()));
}

void GameRealMoneyPanelController::OnChangeRealMoneyValue(int cents) {
    Music().PlaySound(core::SoundsNames::CashBalanceUpdated);
    ShowAmount(cents, core::TypeCurrency::REAL_CURRENCY);
}

}  // namespace hud
