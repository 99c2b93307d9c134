/*
 * Runs the step in which the player types how many genius points to convert. Init takes the model
 * and asks for the minimum, and the field and the button are bound only in the answer. From then
 * on each edit refreshes the estimate, and a confirmed number is either refused with a message or
 * sent on to the address step with its course and pay method.
 */
#include "meta/popups/cash_out/GeniusPointsBalancePopupController.h"

#include "core/WholeNumber.h"
#include "meta/popups/cash_out/PayoutMessagePopups.h"

namespace meta {

void GeniusPointsBalancePopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<GeniusPointsBalancePopupModel>(baseModel);
    min_gp_out = _balanceSettings->GetMinGpSumForConvert();
    // No amount is judged before the backend's minimum is known; without it, the editor's stands.
    Terms().ReadMinimum(Showing(), [this](int minimum) {
        min_gp_out = minimum;
        _view->Init([this](const std::string& text) { OnChangeInputText(text); },
                    [this](const std::string& text) { ConfirmCallback(core::ParseWholeNumber(text).value_or(0)); });
    });
    FollowBalance(core::TypeCurrency::GP_CURRENCY, [](int points) { return fmt::format("Genius Points: {}", points); });
}

void GeniusPointsBalancePopupController::OnChangeInputText(const std::string& text) {
    const std::optional<int> points = core::ParseWholeNumber(text);
    _estimatedCashText->SetText(points ? _model->courseGpToCash.EstimateText(*points) : "0");
    // An empty optional compares as less than any number, so text that does not parse disables the
    // button just as 0 does.
    _view->SetCanConfirm(points > 0);
    // An empty field is no mistake: the estimate shows 0 and there is no warning.
    if (!text.empty() && !points) {
        _view->ShowInvalidText();
    }
}

void GeniusPointsBalancePopupController::ConfirmCallback(int points) {
    if (points <= 0) {
        _view->ShowInvalidText();
    } else if (points < min_gp_out || points > _playerController->GetGPValue()) {
        _popupManager->ShowPopup(core::PopupNames::NOT_ENOUH_BRAIN_POPUP, std::make_shared<NotEnoughBrainPopupModel>(),
                                 /*hideOthers=*/true);
    } else {
        AskForEmail(std::make_shared<ConfirmEmailPopupModel>(points, _model->paymentMethod, _model->courseGpToCash));
    }
}

}  // namespace meta
