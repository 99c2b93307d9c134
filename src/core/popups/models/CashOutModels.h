#pragma once

#include "core/popups/BasePopupModel.h"
#include "engine/base/Event.h"

namespace core {

// The numbers are the backend's.
enum class PayMethod {
    PayPal = 1,
    Amazon = 2,
};

struct ChoosePaymentMethodPopupModel : BasePopupModel {
    explicit ChoosePaymentMethodPopupModel(int cents = 0) : cashBalance(cents) {}

    // In cents.
    int cashBalance;
};

struct ChoosePaymentMethodGeniusPointsModel : BasePopupModel {
    explicit ChoosePaymentMethodGeniusPointsModel(int points = 0) : gpBalance(points) {}

    int gpBalance;
};

struct CashBalancePopupModel : BasePopupModel {
    CashBalancePopupModel(int cents, PayMethod method) : CashBalance(cents), payMethod(method) {}

    // In cents.
    int CashBalance;
    PayMethod payMethod;
};

// In both tutorials it is the opener's callback that hides the popup.
struct CashOutTutorialPopupModel : BasePopupModel {
    engine::Action OnClickRichButton;
};

struct GeniusPointsTutorialPopupModel : BasePopupModel {
    engine::Action OnClickRichButtonCallback;
};

}  // namespace core
