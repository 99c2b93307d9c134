/*
 * Serves the popups that ask for an amount: it keeps the balance on show, hands on what is typed
 * and leads to the e-mail popup. If the player is logged in to the social network, the address is
 * asked for first and the next popup opens with the answer; otherwise it opens at once.
 */
#include "meta/popups/cash_out/AmountPopupController.h"

#include <nlohmann/json.hpp>

namespace meta {
namespace {

// What the social network tells of its user. Whatever is missing or unreadable stays empty.
struct FBEmailData {
    explicit FBEmailData(const std::string& answer) {
        // Unreadable text gives a discarded value instead of an exception, and find on anything
        // but an object returns end().
        const auto user = nlohmann::json::parse(answer, nullptr, /*allow_exceptions=*/false);
        if (const auto found = user.find("email"); found != user.end() && found->is_string()) {
            email = *found;
        }
    }

    std::string email;
};

}  // namespace

void AmountPopupView::Init(const TextHandler& onChange, const TextHandler& onConfirm) {
    const auto onChangeInputText = [this, onChange](const std::string& text) {
        _invalidText->SetActive(false);
        onChange(text);
    };
    _inputText->SetText("");
    // Called by hand once, so that the warning is hidden and the owner sets its button for an
    // empty field before anything is typed.
    onChangeInputText("");
    _inputText->OnChanged(Showing(), onChangeInputText);
    _confirmButton->OnClick(Showing(), [this, onConfirm] { onConfirm(_inputText->Text()); });
}

void AmountPopupController::FollowBalance(core::TypeCurrency currency, const std::function<std::string(int)>& text) {
    const core::IReadOnlyPlayerModel& player = _playerController->GetPlayerModel();
    const auto& balance = currency == core::TypeCurrency::GP_CURRENCY ? player.GP() : player.RealMoney();
    // Subscribed before the settling below, so a balance that changes through it is shown.
    balance.Subscribe(Showing(), [this, text](int value) { _view->SetBalanceText(text(value)); });
    if (_payouts->IsInDoubt(currency)) {
        _payouts->Settle(currency);
    }
}

void AmountPopupController::AskForEmail(const std::shared_ptr<ConfirmEmailPopupModel>& payout) {
    if (_socialLogin->IsLoggedIn()) {
        // Bound to Life() and not to Showing(), because this popup closes right after asking and
        // the answer still has to open the next one.
        _socialLogin->Query(Life(), "/me/?fields=email",
                            [this, payout](const std::string& answer) { OnLoadedEmailFromFb(payout, answer); });
    } else {
        _popupManager->ShowPopup(core::PopupNames::CONFIRM_EMAIL_POPUP, payout);
    }
    Close();
}

void AmountPopupController::OnLoadedEmailFromFb(const std::shared_ptr<ConfirmEmailPopupModel>& payout,
                                                const std::string& answer) {
    payout->Email = FBEmailData(answer).email;
    _popupManager->ShowPopup(core::PopupNames::CONFIRM_EMAIL_POPUP, payout);
}

}  // namespace meta
