/*
 * Puts a question with two buttons on screen; either answer runs its callback from the model and
 * then closes the popup.
 */
#include "meta/popups/notices/YesNoAlertPopupController.h"

namespace meta {

void YesNoAlertPopupView::Init(std::shared_ptr<core::YesNoAlertPopupModel> model) {
    // Kept, because the callbacks are needed only when a button is clicked.
    _model = std::move(model);
    _titleText->SetText(_model->titleText);
    _yesButton->OnClick(Showing(), [this] { OnClickYesButton(); });
    _noButton->OnClick(Showing(), [this] { OnClickNoButton(); });
}

void YesNoAlertPopupView::OnClickYesButton() {
    // The callback comes first, while the popup has not yet been closed.
    engine::Invoke(_model->yesButtonCallback);
    Hide();
}

void YesNoAlertPopupView::OnClickNoButton() {
    engine::Invoke(_model->noButtonCallback);
    Hide();
}

void YesNoAlertPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _view->Init(ModelAs<core::YesNoAlertPopupModel>(baseModel));
}

}  // namespace meta
