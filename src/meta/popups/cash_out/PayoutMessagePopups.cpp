/*
 * Fills in the message popups around a payout and wires their main button. A popup without an
 * action of its own gets CloseCallback on that button, and since CloseCallback is virtual, the
 * main button, the close button and the back key then all end in the same override. Three of the
 * popups use the override to hide an amount popup as well.
 */
#include "meta/popups/cash_out/PayoutMessagePopups.h"

#include "core/Money.h"
#include "core/popups/models/CashOutModels.h"

namespace meta {

void PayoutMessagePopupController::BindMainButton(engine::Action action) {
    // An action given here replaces closing; nothing is added to it that would close the popup.
    _mainButton->OnClick(Showing(), action ? std::move(action) : [this] { CloseCallback(); });
}

void NotEnoughCashPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    ModelAs<NotEnoughCashPopupModel>(baseModel);
    BindMainButton();
    _message->SetText(
        fmt::format("You can cash out any amount from ${} up to your balance.", core::FormatCents(kMinCashOutCents)));
}

void NotEnoughCashPopupController::CloseCallback() {
    PayoutMessagePopupController::CloseCallback();
    _popupManager->HidePopup(core::PopupNames::CASH_BALANCE_POPUP);
}

void NotEnoughBrainPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    ModelAs<NotEnoughBrainPopupModel>(baseModel);
    BindMainButton();
    // The text is set only once the minimum and the course have both arrived; without a rate the
    // label keeps what it had.
    Terms().Describe(Showing(), [this](const std::string& points, const std::string& dollars) {
        _message->SetText(fmt::format("Minimum {} Genius Cash (${}) to cash-out", points, dollars));
    });
}

void NotEnoughBrainPopupController::CloseCallback() {
    PayoutMessagePopupController::CloseCallback();
    _popupManager->HidePopup(core::PopupNames::GENIUS_POINTS_BALANCE_POPUP);
}

void CashOutCongratulationsPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const auto model = ModelAs<CashOutCongratulationsPopupModel>(baseModel);
    // With a playMoreCallback the main button runs that instead of CloseCallback.
    BindMainButton(model->playMoreCallback);
    _message->SetText("You have Successfuly cashout $" + core::FormatCents(model->money));
}

void CashOutCongratulationsPopupController::CloseCallback() {
    // The model holds only the sum in cents, not the road it came by, so the amount popups of both
    // roads are hidden.
    PayoutMessagePopupController::CloseCallback();
    _popupManager->HidePopup(core::PopupNames::CASH_BALANCE_POPUP);
    _popupManager->HidePopup(core::PopupNames::GENIUS_POINTS_BALANCE_POPUP);
}

void CashOutTutorialPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    BindMainButton(ModelAs<core::CashOutTutorialPopupModel>(baseModel)->OnClickRichButton);
}

void GeniusPointsTutorialPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    BindMainButton(ModelAs<core::GeniusPointsTutorialPopupModel>(baseModel)->OnClickRichButtonCallback);
}

}  // namespace meta
