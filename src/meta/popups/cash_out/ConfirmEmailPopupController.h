#pragma once

#include "core/player/Payouts.h"
#include "core/popups/Patience.h"
#include "core/popups/models/CashOutModels.h"
#include "meta/popups/cash_out/PayoutPopupController.h"
#include "platform/Attribution.h"

namespace meta {

// A payout that lacks only its address: of genius points if it has a course, otherwise of cash.
struct ConfirmEmailPopupModel : core::BasePopupModel {
    ConfirmEmailPopupModel(int amount, core::PayMethod method, std::optional<GpCourse> course = {})
        : Balance(amount), PayMethod(method), courseGpToCash(course) {}

    core::TypeCurrency Type() const {
        return courseGpToCash ? core::TypeCurrency::GP_CURRENCY : core::TypeCurrency::REAL_CURRENCY;
    }
    std::int64_t Cents() const { return courseGpToCash ? courseGpToCash->Cents(Balance) : Balance; }

    // What is paid out, in cents or in points.
    int Balance;
    core::PayMethod PayMethod;
    std::optional<GpCourse> courseGpToCash;
    std::string Email;
};

class ConfirmEmailPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* amountText MEMBER _amountText REQUIRED)
    Q_PROPERTY(engine::TextField* emailInputText MEMBER _emailInputText REQUIRED)
    Q_PROPERTY(engine::TextField* confirmEmailInputText MEMBER _confirmEmailInputText REQUIRED)
    Q_PROPERTY(engine::Button* confirmButton MEMBER _confirmButton REQUIRED)
    // The line under the fields: how they are filled in, or why the address cannot be taken.
    Q_PROPERTY(engine::Label* noteText MEMBER _noteText REQUIRED)
    // Its flag is up while a request is under way.
    Q_PROPERTY(engine::Animator* sending MEMBER _sending REQUIRED)

public:
    void Init(const ConfirmEmailPopupModel& model, const std::function<void(const std::string& email)>& onConfirm);
    // Nothing can be confirmed meanwhile.
    void SetSending(bool sending);
    // The last request has not been answered: nothing can be confirmed, and the note says so.
    void SetInDoubt(bool inDoubt);
    // Confirming is refused until the next edit, and the note says why.
    void Refuse(const std::string& why);

private:
    void ShowState();

    engine::Label* _amountText = nullptr;
    engine::TextField* _emailInputText = nullptr;
    engine::TextField* _confirmEmailInputText = nullptr;
    engine::Button* _confirmButton = nullptr;
    engine::Label* _noteText = nullptr;
    engine::Animator* _sending = nullptr;
    bool _inDoubt = false;
    std::string _refusal;
};

// The last step of both roads: it hands the payout to its road, which sees it through even if this is closed.
class ConfirmEmailPopupController : public meta::PayoutPopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ConfirmEmailPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    using Payout = std::shared_ptr<ConfirmEmailPopupModel>;

    void ConfirmCallback(const Payout& payout);
    void ShowRoad(core::TypeCurrency currency);
    void OnPaidOut(const core::PayoutRequest& payout);

    engine::Injected<core::Payouts> _payouts{this};
    engine::Injected<platform::Attribution> _attribution{this};
    ConfirmEmailPopupView* _view = nullptr;
    // The roads that were asked for a payout from here in this run.
    std::set<core::TypeCurrency> _asked;
    // The road of the last showing.
    core::TypeCurrency _shown = core::TypeCurrency::REAL_CURRENCY;
    bool _listens = false;
    // While the request of this showing is under way.
    core::Patience _call;
};

}  // namespace meta
