/*
 * Lets the player choose how a payout is to be sent, at the start of the cash road and of the
 * genius points road. Both controllers fill the same kind of view and get the chosen method back
 * through a callback; they differ in the terms they show and in what has to happen before the next
 * popup.
 */
#pragma once

#include "core/popups/models/CashOutModels.h"
#include "meta/popups/cash_out/PayoutPopupController.h"

namespace meta {

// Knows nothing of currencies: the balance and the terms arrive as finished text, which is why
// both roads can use it.
class ChoosePaymentMethodPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* balanceText MEMBER _balanceText REQUIRED)
    Q_PROPERTY(engine::Label* cashText MEMBER _cashText REQUIRED)
    Q_PROPERTY(engine::Button* paypalButton MEMBER _paypalButton REQUIRED)
    Q_PROPERTY(engine::Button* amazonButton MEMBER _amazonButton REQUIRED)

public:
    // The clicks are bound to the current showing, so this has to be called again for the next
    // one.
    void Init(const std::string& balance, const std::function<void(core::PayMethod)>& onChosen);
    void SetCashText(const std::string& terms) { _cashText->SetText(terms); }

private:
    engine::Label* _balanceText = nullptr;
    engine::Label* _cashText = nullptr;
    engine::Button* _paypalButton = nullptr;
    engine::Button* _amazonButton = nullptr;
};

// The first step of a cash-out.
class ChoosePaymentMethodPopupController : public meta::PayoutPopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ChoosePaymentMethodPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    void OnChosen(core::PayMethod method);

    ChoosePaymentMethodPopupView* _view = nullptr;
};

// The first step of a conversion, which cannot go on without a rate.
class ChoosePaymentMethodGeniusPointsController : public meta::PayoutPopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ChoosePaymentMethodPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    void OnChosen(core::PayMethod method);
    void GetCurrencyRateResponse(GpCourse course);

    ChoosePaymentMethodPopupView* _view = nullptr;
    // Set by OnChosen and read once the rate has arrived; its initial value is not used.
    core::PayMethod _selectedMethod{};
};

}  // namespace meta
