#pragma once

#include "meta/popups/cash_out/ConfirmEmailPopupController.h"
#include "platform/SocialLogin.h"

namespace meta {

// A balance, and a field for how much of it is to be paid out.
class AmountPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* balanceText MEMBER _balanceText REQUIRED)
    Q_PROPERTY(engine::TextField* inputText MEMBER _inputText REQUIRED)
    Q_PROPERTY(engine::Button* confirmButton MEMBER _confirmButton REQUIRED)
    Q_PROPERTY(engine::Node* invalidText MEMBER _invalidText REQUIRED)

public:
    using TextHandler = std::function<void(const std::string&)>;

    // Both handlers get what is typed; onChange hears of the emptied field too.
    void Init(const TextHandler& onChange, const TextHandler& onConfirm);
    void SetBalanceText(const std::string& balance) { _balanceText->SetText(balance); }
    void SetCanConfirm(bool can) { _confirmButton->SetInteractable(can); }
    void ShowInvalidText() { _invalidText->SetActive(true); }

private:
    engine::Label* _balanceText = nullptr;
    engine::TextField* _inputText = nullptr;
    engine::Button* _confirmButton = nullptr;
    engine::Node* _invalidText = nullptr;
};

// The step at which the player says how much.
class AmountPopupController : public meta::PayoutPopupController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(meta::AmountPopupView* view MEMBER _view REQUIRED)

protected:
    // Shows the balance as it changes, and settles a payout of the road that is in doubt, so that what is shown is what
    // the backend holds.
    void FollowBalance(core::TypeCurrency currency, const std::function<std::string(int)>& text);
    // Gives way to the e-mail popup, which arrives filled in if the social network tells the address.
    void AskForEmail(const std::shared_ptr<ConfirmEmailPopupModel>& payout);

    AmountPopupView* _view = nullptr;

private:
    void OnLoadedEmailFromFb(const std::shared_ptr<ConfirmEmailPopupModel>& payout, const std::string& answer);

    engine::Injected<platform::SocialLogin> _socialLogin{this};
    engine::Injected<core::Payouts> _payouts{this};
};

}  // namespace meta
