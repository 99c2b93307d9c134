/*
 * Fills the settings model, hands it to the view and plays the popup in and out. The model is
 * written before the view binds to it, and the close and login buttons come back to the controller
 * through the callbacks stored there. Hide leaves the popup active until its exit has had time to
 * play.
 */
#include "meta/popups/settings/SettingsPopupController.h"

#include "meta/popups/settings/PreloaderSettingsPopupController.h"

namespace meta {
namespace {

constexpr auto kShowTime = 1s;
constexpr auto kHideTime = 1.5s;

}  // namespace

void SettingsPopupView::Init(std::shared_ptr<SettingsPopupModel> model) {
    _model = std::move(model);
    _model->CurrentLevel.Subscribe(Showing(), [this](int level) { OnChangeLevel(level); });
    _userIdText->SetText(fmt::format("ID:{}", _model->userId));
    _switches->Bind(Showing(), _model);
    _offerwallButton->OnClick(Showing(), [this] { _offerwallManager->ShowOfferwall(); });
    // Read from the model here and not at the press, so the controller must have set it by now;
    // the close callback is looked up at each press.
    _facebookButton->OnClick(Showing(), _model->loginButtonCallback);
    _backButton->OnClick(Showing(), [this] { OnClickBackButton(); });
    _closePanel->OnClick().Subscribe(Showing(), [this] { OnClickBackButton(); });
}

void SettingsPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const auto model = ModelAs<SettingsPopupModel>(baseModel);
    // The model starts from the actual state of the audio, so that the switches show what is
    // really on.
    model->ChangePlayMusicValue(_musicManager->IsMusicOn());
    model->ChangePlaySoundValue(_musicManager->IsSoundsOn());
    model->userId = _playerController->GetUserId();
    model->closeButtonCallback = [this] { OnCloseButtonCallback(); };
    model->loginButtonCallback = [this] { OnClickFbConnectButton(); };
    _view->Init(model);

    // A login ends on a new map, where the level and id shown here would be another account's.
    _scenes->OnSceneLoaded().Subscribe(Showing(), [this](int /*scene*/) { Close(); });
}

void SettingsPopupController::Show() {
    // Cuts short an exit that is still playing, so that the close panel starts afresh.
    SetActive(false);
    SetActive(true);
    VignetteAnimation(1, kShowTime);
    _animator->SetPhase(static_cast<int>(SettingsPopupState::SHOW));
}

void SettingsPopupController::Hide() {
    _animator->SetPhase(static_cast<int>(SettingsPopupState::HIDE));
    VignetteAnimation(0, kHideTime);
    HideWithDelay(kHideTime);
}

void SettingsPopupController::HideWithDelay(engine::Seconds delay) {
    // Tied to Transition(): if that ends within the delay, the popup is not switched off.
    engine::After(Transition(), delay, [this] { SetActive(false); });
}

void SettingsPopupController::OnCloseButtonCallback() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    Close();
}

}  // namespace meta
