/*
 * Opens the two payout roads with a choice between PayPal and Amazon, and hands the chosen method
 * to the next popup in its model. For cash the next popup follows at once. For genius points the
 * rate has to be read first, and the method waits in _selectedMethod until it is there.
 */
#include "meta/popups/cash_out/ChoosePaymentMethodPopups.h"

#include "core/Money.h"
#include "meta/popups/cash_out/CashBalancePopupController.h"
#include "meta/popups/cash_out/GeniusPointsBalancePopupController.h"

namespace meta {

void ChoosePaymentMethodPopupView::Init(const std::string& balance,
                                        const std::function<void(core::PayMethod)>& onChosen) {
    _balanceText->SetText(balance);
    // Each button keeps its own copy of the handler, since the reference may not outlast this
    // call.
    _paypalButton->OnClick(Showing(), [onChosen] { onChosen(core::PayMethod::PayPal); });
    _amazonButton->OnClick(Showing(), [onChosen] { onChosen(core::PayMethod::Amazon); });
}

void ChoosePaymentMethodPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const auto model = ModelAs<core::ChoosePaymentMethodPopupModel>(baseModel);
    _view->Init(CashBalanceText(model->cashBalance), [this](core::PayMethod method) { OnChosen(method); });
    // Uses the constant that IsPayable checks, so the text and the rule stay in step: 25,000 cents
    // are 250 dollars.
    _view->SetCashText(fmt::format("You can cash out from ${}", core::FormatCents(kMinCashOutCents)));
}

void ChoosePaymentMethodPopupController::OnChosen(core::PayMethod method) {
    engine::Log::Info("Start Show Pop Up");
    // The balance is read anew at the choice, as the one in the opening model may have changed
    // since.
    const auto model = std::make_shared<core::CashBalancePopupModel>(_playerController->GetRealMoneyValue(), method);
    _popupManager->ShowPopup(core::PopupNames::CASH_BALANCE_POPUP, model, /*hideOthers=*/true);
}

void ChoosePaymentMethodGeniusPointsController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const auto model = ModelAs<core::ChoosePaymentMethodGeniusPointsModel>(baseModel);
    _view->Init(fmt::format("Balance: {}", model->gpBalance), [this](core::PayMethod method) { OnChosen(method); });
    // Bound to the showing, like the reading of the rate below, because the callback writes to the
    // view.
    Terms().Describe(Showing(), [this](const std::string& points, const std::string& dollars) {
        _view->SetCashText(fmt::format("{} Genius Points can be redeemed for ${}", points, dollars));
    });
}

void ChoosePaymentMethodGeniusPointsController::OnChosen(core::PayMethod method) {
    // Stored before the read starts, because the callback brings the course alone.
    _selectedMethod = method;
    Terms().ReadCourse(Showing(), [this](GpCourse course) { GetCurrencyRateResponse(course); });
}

void ChoosePaymentMethodGeniusPointsController::GetCurrencyRateResponse(GpCourse course) {
    // The points are taken when the rate has come, so that both numbers in the model are of the
    // same moment.
    const auto model =
        std::make_shared<GeniusPointsBalancePopupModel>(_playerController->GetGPValue(), course, _selectedMethod);
    _popupManager->ShowPopup(core::PopupNames::GENIUS_POINTS_BALANCE_POPUP, model, /*hideOthers=*/true);
}

}  // namespace meta
