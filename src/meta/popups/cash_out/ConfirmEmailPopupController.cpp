/*
 * Takes an e-mail address typed twice, sends the payout request and shows what has become of it.
 * ShowRoad turns the state of a currency's payouts into the view's sending and in-doubt states,
 * and ShowState derives the note and the button from these and from the last refusal. News of a
 * completed payout takes a separate way, bound to Life(), so the congratulation does not depend on
 * this popup still being open.
 */
#include "meta/popups/cash_out/ConfirmEmailPopupController.h"

#include "core/Money.h"
#include "meta/popups/cash_out/PayoutMessagePopups.h"

namespace meta {

using core::TypeCurrency;

namespace {

constexpr const char* kUsualNote = "Both must be exactly the same";
constexpr const char* kInDoubtNote = "Your last request has not been answered yet. Please come back to it later.";

}  // namespace

void ConfirmEmailPopupView::Init(const ConfirmEmailPopupModel& model,
                                 const std::function<void(const std::string&)>& onConfirm) {
    _amountText->SetText(fmt::format("${} by {}", core::FormatCents(model.Cents()),
                                     model.PayMethod == core::PayMethod::PayPal ? "PayPal" : "Amazon"));
    // The view can be shown more than once, so what the last showing left behind is cleared.
    _refusal.clear();
    _inDoubt = false;
    for (engine::TextField* field : {_emailInputText, _confirmEmailInputText}) {
        // Both fields get the same address, so a known one can be confirmed without typing, while
        // an empty one leaves the button off.
        field->SetText(model.Email);
        // An edit in either field withdraws the refusal, which would otherwise keep the button
        // off.
        field->OnChanged(Showing(), [this](const std::string&) {
            _refusal.clear();
            ShowState();
        });
    }
    ShowState();
    _confirmButton->OnClick(Showing(), [this, onConfirm] { onConfirm(_emailInputText->Text()); });
}

void ConfirmEmailPopupView::SetSending(bool sending) {
    _sending->SetFlag(sending);
    ShowState();
}

void ConfirmEmailPopupView::SetInDoubt(bool inDoubt) {
    _inDoubt = inDoubt;
    ShowState();
}

void ConfirmEmailPopupView::Refuse(const std::string& why) {
    _refusal = why;
    ShowState();
}

void ConfirmEmailPopupView::ShowState() {
    // A refusal goes before the doubt, and the usual note appears only when there is neither.
    _noteText->SetText(!_refusal.empty() ? _refusal : _inDoubt ? kInDoubtNote : kUsualNote);
    const std::string email = _emailInputText->Text();
    _confirmButton->SetInteractable(!_sending->Flag() && !_inDoubt && _refusal.empty() && !email.empty() &&
                                    email == _confirmEmailInputText->Text());
}

void ConfirmEmailPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const Payout payout = ModelAs<ConfirmEmailPopupModel>(baseModel);
    // Init can run again for a later showing while this subscription lasts for the whole Life(). A
    // second one would congratulate twice.
    if (!std::exchange(_listens, true)) {
        _payouts->OnPaidOut().Subscribe(Life(), [this](const core::PayoutRequest& paid) { OnPaidOut(paid); });
    }
    _view->Init(*payout, [this, payout](const std::string& email) {
        payout->Email = email;
        ConfirmCallback(payout);
    });
    // Drops the wait of an earlier showing, which may have been for the other currency.
    _call = {};
    const TypeCurrency currency = payout->Type();
    _shown = currency;
    _payouts->OnChanged().Subscribe(Showing(), [this, currency](TypeCurrency changed) {
        if (changed == currency) {
            ShowRoad(currency);
        }
    });
    // The subscription tells of changes only, so the present state is shown here.
    ShowRoad(currency);
    if (_payouts->IsInDoubt(currency)) {
        _payouts->Settle(currency);
    }
}

void ConfirmEmailPopupController::ConfirmCallback(const Payout& payout) {
    // A bad address is refused before anything is sent or noted as asked.
    if (const std::string problem = core::AddressProblem(payout->Email); !problem.empty()) {
        _view->Refuse(problem);
        return;
    }
    const TypeCurrency currency = payout->Type();
    // Noted before the request goes out, so that OnPaidOut knows the currency however soon the
    // answer comes.
    _asked.insert(currency);
    // When the patience runs out, ShowRoad is called again and can show the doubt.
    _call = core::Patience(Showing(), [this, currency] { ShowRoad(currency); });
    _payouts->Request({.currency = currency,
                       .amount = payout->Balance,
                       .method = static_cast<int>(payout->PayMethod),
                       .email = payout->Email,
                       .cents = payout->Cents()});
    ShowRoad(currency);
}

// Once the road's calls have ended, or the wait for them is over, the player sees whether it is still in doubt.
void ConfirmEmailPopupController::ShowRoad(TypeCurrency currency) {
    if (!_payouts->IsUnderWay(currency)) {
        _call.End();
    }
    _view->SetSending(!_call.IsOver());
    // The doubt is held back while the wait lasts. If the wait runs out on an unanswered request,
    // sending is switched off, the in-doubt note appears and the button stays off.
    _view->SetInDoubt(_call.IsOver() && _payouts->IsInDoubt(currency));
}

void ConfirmEmailPopupController::OnPaidOut(const core::PayoutRequest& payout) {
    // Payouts in a currency that was not requested through this controller pass without a popup,
    // such as one merely settled on opening. A requested currency stays in the set, so a late
    // answer still counts.
    if (!_asked.contains(payout.currency)) {
        return;
    }
    _attribution->SendEvent("af_cash_cash_out");
    // A player who has gone on to something else keeps the popups of that.
    const bool hideOthers = Showing().Alive() && _shown == payout.currency;
    _popupManager->ShowPopup(core::PopupNames::CASHOUT_CONGRATULATION_POPUP,
                             std::make_shared<CashOutCongratulationsPopupModel>(payout.cents), hideOthers);
}

}  // namespace meta
