/*
 * Connects a settings popup to the player, the audio, the offerwall and the social login. Whoever
 * creates the model supplies the level, the controller adds the id, the audio values and the
 * callbacks, and the view shows them and turns presses into calls. Both halves share the one
 * model, which has to be complete before the view's Init.
 */
#pragma once

#include "core/login/LoginFlow.h"
#include "core/popups/PopupClosePanel.h"
#include "core/services/OfferwallManager.h"
#include "meta/popups/settings/AudioSwitches.h"

namespace meta {

// Derives from the audio model so that AudioSwitches can bind to it directly.
struct SettingsPopupModel : core::AudioSettingsModel {
    explicit SettingsPopupModel(int level) : CurrentLevel(level) {}

    // Observable, so that a level that changes while the popup is open is shown too.
    engine::Observable<int> CurrentLevel;
    // The controller fills in the rest.
    int userId = 0;
    // The controller stores a closure over its own plain pointer here, so this must not be called
    // once the controller is gone.
    engine::Action closeButtonCallback;
    engine::Action loginButtonCallback;
};

class SettingsPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(engine::Label* levelText MEMBER _levelText REQUIRED)
    Q_PROPERTY(engine::Label* userIdText MEMBER _userIdText REQUIRED)
    Q_PROPERTY(meta::AudioSwitches* switches MEMBER _switches REQUIRED)
    Q_PROPERTY(core::PopupClosePanel* closePanel MEMBER _closePanel REQUIRED)
    Q_PROPERTY(engine::Button* offerwallButton MEMBER _offerwallButton REQUIRED)
    Q_PROPERTY(engine::Button* facebookButton MEMBER _facebookButton REQUIRED)

public:
    // Keeps the model and subscribes for the present showing only, so it has to run for each
    // showing.
    void Init(std::shared_ptr<SettingsPopupModel> model);

private:
    void OnChangeLevel(int value) { _levelText->SetText(fmt::format("Level {}", value)); }
    // Shared by the back button and the close panel.
    void OnClickBackButton() { engine::Invoke(_model->closeButtonCallback); }

    engine::Button* _backButton = nullptr;
    engine::Label* _levelText = nullptr;
    engine::Label* _userIdText = nullptr;
    AudioSwitches* _switches = nullptr;
    core::PopupClosePanel* _closePanel = nullptr;
    engine::Button* _offerwallButton = nullptr;
    engine::Button* _facebookButton = nullptr;
    engine::Injected<core::OfferwallManager> _offerwallManager{this};
    std::shared_ptr<SettingsPopupModel> _model;
};

// The settings of the world map: the player's level and id, the audio, the offerwall and the social login.
class SettingsPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::SettingsPopupView* view MEMBER _view REQUIRED)
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Show() override;
    void Hide() override;
    // Takes the same way out as the close button, sound included.
    void OnBackKey() override { OnCloseButtonCallback(); }

private:
    void OnCloseButtonCallback();
    void OnClickFbConnectButton() { _loginFlow->LogInSocially(); }
    void HideWithDelay(engine::Seconds delay);

    SettingsPopupView* _view = nullptr;
    engine::Animator* _animator = nullptr;
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::LoginFlow> _loginFlow{this};
    engine::Injected<engine::SceneManager> _scenes{this};
};

}  // namespace meta
