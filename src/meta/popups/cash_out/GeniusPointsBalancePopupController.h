/*
 * Declares the popup in which genius points are entered for a payout, and the model that opens it.
 * The course stays in the model up to the address step, so the estimate and the payout are
 * reckoned at the same rate.
 */
#pragma once

#include "meta/popups/cash_out/AmountPopupController.h"

namespace meta {

struct GeniusPointsBalancePopupModel : core::BasePopupModel {
    GeniusPointsBalancePopupModel(int points, GpCourse course, core::PayMethod method)
        : GPBalance(points), courseGpToCash(course), paymentMethod(method) {}

    int GPBalance;
    GpCourse courseGpToCash;
    core::PayMethod paymentMethod;
};

// Takes a number of genius points, and shows what they are worth as they are typed.
class GeniusPointsBalancePopupController : public meta::AmountPopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* estimatedCashText MEMBER _estimatedCashText REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    void OnChangeInputText(const std::string& text);
    void ConfirmCallback(int points);

    engine::Label* _estimatedCashText = nullptr;
    std::shared_ptr<GeniusPointsBalancePopupModel> _model;
    // In points; ConfirmCallback refuses anything lower. The backend's answer replaces the value
    // that Init sets first.
    int min_gp_out = 0;
};

}  // namespace meta
