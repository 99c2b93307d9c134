/*
 * Connects the four buttons to their handlers, and keeps the settings button disabled while the
 * task from its callback runs.
 */
#include "app/boot/PreloaderView.h"

namespace app {

void PreloaderView::Init(PreloaderModel model) {
    _model = std::move(model);
    _settingsButton->OnClick(Life(), [this] { OnClickSettingsButton(); });
    _playButton->OnClick(Life(), [this] { OnClickGuestButton(); });
    _socialButton->OnClick(Life(), [this] { OnClickFbConnect(); });
    _continueButton->OnClick(Life(), [this] { OnClickPlayButton(); });
}

void PreloaderView::OnClickSettingsButton() {
    _settingsButton->SetInteractable(false);
    const auto release = [this] { _settingsButton->SetInteractable(true); };
    // Both continuations release the button, so neither outcome leaves it disabled.
    _model.settingsButtonCallback().Then(Life(), release, release);
}

}  // namespace app
