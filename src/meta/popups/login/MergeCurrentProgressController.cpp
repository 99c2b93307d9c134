/*
 * Wires the three buttons to the controller and carries out the choice between two progresses. Yes
 * and No both go through Merge and, once it succeeds, into the game, while Exit drops the login
 * and gives control back to the screen below.
 */
#include "meta/popups/login/MergeCurrentProgressController.h"

namespace meta {

void MergeCurrentProgressView::Init(MergeCurrentProgressController& controller) {
    _yesButton->OnClick(Showing(), [&controller] { controller.Yes(); });
    _noButton->OnClick(Showing(), [&controller] { controller.No(); });
    _exitButton->OnClick(Showing(), [&controller] { controller.Exit(); });
}

void MergeCurrentProgressController::Exit() {
    // Leaving without a choice discards the stored social token as well.
    _tokens->Remove();
    engine::Invoke(_model->ActiveButtons);
    Close();
}

void MergeCurrentProgressController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<core::MergeCurrentProgressModel>(baseModel);
    _view->Init(*this);
}

// On the popup's whole life: a merge that is answered late still leads into the game.
void MergeCurrentProgressController::Merge(core::LoginFlow::Keep keep) {
    _loginFlow->Merge(keep, Life().Guard([this](const auth::Profile&) { SuccessLogin(); }));
}

void MergeCurrentProgressController::SuccessLogin() {
    engine::Invoke(_model->LoadGameCallback);
    Close();
}

}  // namespace meta
