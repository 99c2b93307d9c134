#pragma once

#include "core/popups/WaitingCover.h"
#include "meta/popups/cash_out/AmountPopupController.h"

namespace meta {

std::string CashBalanceText(int cents);

// Takes an amount of dollars and holds it against the balance that the backend has.
class CashBalancePopupController : public meta::AmountPopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Hide() override;

private:
    void ConfirmCallback(const std::string& dollars);
    void CallBackOnTrueBalance(int balance, std::int64_t cents);

    engine::Injected<core::WaitingCover> _waitingCover{this};
    std::shared_ptr<core::CashBalancePopupModel> _model;
    engine::Lifetime _balanceRead{Life()};
};

}  // namespace meta
