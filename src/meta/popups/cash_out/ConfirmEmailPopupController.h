#pragma once

#include "core/popups/models/CashOutModels.h"
#include "meta/popups/cash_out/PayoutPopupController.h"
#include "platform/Attribution.h"

namespace meta {

// A payout that lacks only its address: of genius points if it has a course, otherwise of cash.
struct ConfirmEmailPopupModel : core::BasePopupModel {
    ConfirmEmailPopupModel(int amount, int held, core::PayMethod method, std::optional<GpCourse> course = {})
        : Balance(amount), heldBefore(held), PayMethod(method), courseGpToCash(course) {}

    core::TypeCurrency Type() const {
        return courseGpToCash ? core::TypeCurrency::GP_CURRENCY : core::TypeCurrency::REAL_CURRENCY;
    }
    std::int64_t Cents() const { return courseGpToCash ? courseGpToCash->Cents(Balance) : Balance; }

    // What is paid out and what the player has, in cents or in points.
    int Balance;
    int heldBefore;
    core::PayMethod PayMethod;
    std::optional<GpCourse> courseGpToCash;
    std::string Email;
    // A request has failed, which the backend may have booked all the same.
    bool isInDoubt = false;
};

class ConfirmEmailPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* amountText MEMBER _amountText REQUIRED)
    Q_PROPERTY(engine::TextField* emailInputText MEMBER _emailInputText REQUIRED)
    Q_PROPERTY(engine::TextField* confirmEmailInputText MEMBER _confirmEmailInputText REQUIRED)
    Q_PROPERTY(engine::Button* confirmButton MEMBER _confirmButton REQUIRED)
    // Its flag is up while a request is under way.
    Q_PROPERTY(engine::Animator* sending MEMBER _sending REQUIRED)

public:
    void Init(const ConfirmEmailPopupModel& model, const std::function<void(const std::string& email)>& onConfirm);
    // Nothing can be confirmed meanwhile, not even in a later showing.
    void SetSending(bool sending);

private:
    void CheckActiveConfirmButton();

    engine::Label* _amountText = nullptr;
    engine::TextField* _emailInputText = nullptr;
    engine::TextField* _confirmEmailInputText = nullptr;
    engine::Button* _confirmButton = nullptr;
    engine::Animator* _sending = nullptr;
};

// The last step of both roads: it sends the payout, and sees it through even if it is closed meanwhile.
class ConfirmEmailPopupController : public meta::PayoutPopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ConfirmEmailPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    using Payout = std::shared_ptr<ConfirmEmailPopupModel>;

    void ConfirmCallback(const Payout& payout);
    void Send(const Payout& payout);
    void SendUnlessBooked(const Payout& payout);
    void OnPaidOut(const ConfirmEmailPopupModel& payout);
    void OnUpdatedBalance(const balance::ResponseUserBalanceDto& balances);

    engine::Injected<platform::Attribution> _attribution{this};
    ConfirmEmailPopupView* _view = nullptr;
};

}  // namespace meta
