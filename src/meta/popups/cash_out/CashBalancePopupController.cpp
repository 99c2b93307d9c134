/*
 * Holds a typed cash-out against a balance read from the backend at that moment. Confirming parses
 * the text and starts the read; the answer updates the player's balance and leads either to the
 * popup for too little cash or to the e-mail step. The request and the waiting cover both hang on
 * _balanceRead, which ends with the answer, a failure or the hiding of the popup.
 */
#include "meta/popups/cash_out/CashBalancePopupController.h"

#include "core/Money.h"
#include "meta/popups/cash_out/PayoutMessagePopups.h"

namespace meta {

std::string CashBalanceText(int cents) {
    return "Cash Balance: $" + core::FormatCents(cents);
}

void CashBalancePopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<core::CashBalancePopupModel>(baseModel);
    // Typing is only checked for being empty; whether it is an amount is decided on confirming.
    _view->Init([this](const std::string& text) { _view->SetCanConfirm(!text.empty()); },
                [this](const std::string& text) { ConfirmCallback(text); });
    FollowBalance(core::TypeCurrency::REAL_CURRENCY, CashBalanceText);
}

void CashBalancePopupController::Hide() {
    _balanceRead.End();
    AmountPopupController::Hide();
}

void CashBalancePopupController::ConfirmCallback(const std::string& dollars) {
    const std::optional<TypedDollars> amount = ParseDollars(dollars);
    if (!amount) {
        engine::Log::Warning("[CashBalancePopupController] The text is not an amount");
        return;
    }
    // Zero and negative amounts stop here. A positive one that is too small goes on and is judged
    // together with the balance.
    if (!amount->isAboveZero) {
        _view->ShowInvalidText();
        return;
    }
    // An answer that comes after the player has the popup back is dropped: the field may hold another amount by then.
    const engine::LifetimeRef read = _balanceRead.Renew();
    const auto endRead = read.Guard([this] { _balanceRead.End(); });
    // However the read ends, the cover goes with it.
    read.OnEnd([waiting = _waitingCover->ForAnswer(endRead)] { waiting.End(); }).Keep();
    const auto onBalance = [this, endRead, cents = amount->cents](const balance::ResponseUserBalanceDto& balances) {
        // Comes first, so that the cover is gone before another popup opens.
        endRead();
        _playerController->SetRealMoneyValue(balances.balancereal());
        CallBackOnTrueBalance(balances.balancereal(), cents);
    };
    _client->GetBalance(read, onBalance, endRead);
}

void CashBalancePopupController::CallBackOnTrueBalance(int balance, std::int64_t cents) {
    if (!IsPayable(cents, balance)) {
        _popupManager->ShowPopup(core::PopupNames::NOT_ENOUH_CASH_POPUP, std::make_shared<NotEnoughCashPopupModel>(),
                                 /*hideOthers=*/true);
        return;
    }
    // The cast loses nothing, because IsPayable has limited the cents to an int balance.
    AskForEmail(std::make_shared<ConfirmEmailPopupModel>(static_cast<int>(cents), _model->payMethod));
}

}  // namespace meta
