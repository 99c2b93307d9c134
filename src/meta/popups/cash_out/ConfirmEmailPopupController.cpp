#include "meta/popups/cash_out/ConfirmEmailPopupController.h"

#include "core/Money.h"
#include "core/player/BookedPrizes.h"
#include "meta/popups/cash_out/PayoutMessagePopups.h"

namespace meta {

using core::TypeCurrency;

void ConfirmEmailPopupView::Init(const ConfirmEmailPopupModel& model,
                                 const std::function<void(const std::string&)>& onConfirm) {
    _amountText->SetText(fmt::format("${} by {}", core::FormatCents(model.Cents()),
                                     model.PayMethod == core::PayMethod::PayPal ? "PayPal" : "Amazon"));
    for (engine::TextField* field : {_emailInputText, _confirmEmailInputText}) {
        field->SetText(model.Email);
        field->OnChanged(Showing(), [this](const std::string&) { CheckActiveConfirmButton(); });
    }
    CheckActiveConfirmButton();
    _confirmButton->OnClick(Showing(), [this, onConfirm] { onConfirm(_emailInputText->Text()); });
}

void ConfirmEmailPopupView::SetSending(bool sending) {
    _sending->SetFlag(sending);
    CheckActiveConfirmButton();
}

void ConfirmEmailPopupView::CheckActiveConfirmButton() {
    const std::string email = _emailInputText->Text();
    _confirmButton->SetInteractable(!_sending->Flag() && !email.empty() && email == _confirmEmailInputText->Text());
}

void ConfirmEmailPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const Payout payout = ModelAs<ConfirmEmailPopupModel>(baseModel);
    _view->Init(*payout, [this, payout](const std::string& email) {
        payout->Email = email;
        ConfirmCallback(payout);
    });
}

void ConfirmEmailPopupController::ConfirmCallback(const Payout& payout) {
    _view->SetSending(true);
    if (payout->isInDoubt) {
        SendUnlessBooked(payout);
    } else {
        Send(payout);
    }
}

void ConfirmEmailPopupController::Send(const Payout& payout) {
    const auto onAnswer = [this, payout](const auto& /*answer*/) { OnPaidOut(*payout); };
    const auto onFailure = [this, payout] {
        payout->isInDoubt = true;
        _view->SetSending(false);
    };
    const int method = static_cast<int>(payout->PayMethod);
    if (payout->Type() == TypeCurrency::GP_CURRENCY) {
        _client->UpdateBalance(Life(), TypeCurrency::REAL_CURRENCY, core::TypeBalance::CURRENCY_CONVERT,
                               payout->Balance, TypeCurrency::GP_CURRENCY, method, payout->Email, onAnswer, onFailure);
    } else {
        _client->CreateCashOutTicket(Life(), TypeCurrency::REAL_CURRENCY, payout->Balance, method, payout->Email,
                                     onAnswer, onFailure);
    }
}

// Only the answer to the last request may have been lost, and then the balance shows it.
void ConfirmEmailPopupController::SendUnlessBooked(const Payout& payout) {
    const auto onBalance = [this, payout](const balance::ResponseUserBalanceDto& balances) {
        if (WasPaidOut(payout->Balance, payout->heldBefore, core::BalanceIn(balances, payout->Type()))) {
            OnPaidOut(*payout);
        } else {
            Send(payout);
        }
    };
    _client->GetBalance(Life(), onBalance, [this] { _view->SetSending(false); });
}

void ConfirmEmailPopupController::OnPaidOut(const ConfirmEmailPopupModel& payout) {
    _view->SetSending(false);
    _attribution->SendEvent("af_cash_cash_out");
    // A player who has gone on to something else keeps the popups of that.
    const bool hideOthers = Showing().Alive();
    _popupManager->ShowPopup(core::PopupNames::CASHOUT_CONGRATULATION_POPUP,
                             std::make_shared<CashOutCongratulationsPopupModel>(payout.Cents()), hideOthers);
    _client->GetBalance(Life(), [this](const auto& balances) { OnUpdatedBalance(balances); });
}

void ConfirmEmailPopupController::OnUpdatedBalance(const balance::ResponseUserBalanceDto& balances) {
    core::SetBalancesButBoosters(*_playerController, balances);
}

}  // namespace meta
