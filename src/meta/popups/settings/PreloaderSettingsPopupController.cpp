/*
 * Shows the audio switches and closes in two steps: the back button starts the closing clip, and
 * 0.5 seconds later the view calls back into the controller, which closes the popup.
 */
#include "meta/popups/settings/PreloaderSettingsPopupController.h"

namespace meta {
namespace {

constexpr auto kClosingTime = 0.5s;

}  // namespace

void PreloaderSettingsPopupView::Init(std::shared_ptr<core::PreloaderSettingsPopupModel> model) {
    _model = std::move(model);
    _controls.emplace(Showing());
    _backButton->OnClick(*_controls, [this] { OnClickBackButton(); });
    _switches->Bind(*_controls, _model);
    _animator->SetPhase(static_cast<int>(SettingsPopupState::SHOW));
}

void PreloaderSettingsPopupView::OnClickBackButton() {
    // Let go first, so that a second press during the clip cannot start another closing.
    _controls->End();
    _animator->SetPhase(static_cast<int>(SettingsPopupState::HIDE));
    engine::After(Showing(), kClosingTime, [this] { Hide(); });
}

void PreloaderSettingsPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const auto model = ModelAs<core::PreloaderSettingsPopupModel>(baseModel);
    model->onClickCloseButton = [this] { OnClickCloseButton(); };
    _view->Init(model);
}

// The back key comes here at once, without the closing clip.
void PreloaderSettingsPopupController::OnClickCloseButton() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    Close();
}

}  // namespace meta
