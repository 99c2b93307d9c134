/*
 * Holds the boot screen's buttons and loading screen, and passes clicks on to the callbacks given
 * to Init. The view makes no login decisions: it shows or hides its parts when told to, and the
 * callbacks do the rest.
 */
#pragma once

#include "engine/Engine.h"
#include "hud/LoadingScreenView.h"

namespace app {

struct PreloaderModel {
    engine::Action fbConnectButtonCallback;
    engine::Action guestButtonCallback;
    // Returns a task so that the view knows when to enable the button again. It is called
    // directly, not through engine::Invoke, so it must hold a function.
    std::function<engine::Task<>()> settingsButtonCallback;
    engine::Action playButtonCallback;
};

class PreloaderView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* settingsButton MEMBER _settingsButton REQUIRED)
    // Plays as a guest.
    Q_PROPERTY(engine::Button* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(engine::Button* socialButton MEMBER _socialButton REQUIRED)
    // Takes a player who is logged in already to the map.
    Q_PROPERTY(engine::Button* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(hud::LoadingScreenView* loadingScreen MEMBER _loadingScreen REQUIRED)

public:
    // Stores the callbacks before it connects the buttons, so a click finds them in place. The
    // connections are tied to this component's life.
    void Init(PreloaderModel model);

    hud::LoadingScreenView& LoadingScreenView() const { return *_loadingScreen; }
    // Takes the loading screen away, which uncovers the login buttons.
    void HideBloker() { _loadingScreen->SetActive(false); }
    void ShowPlayButton() { _playButton->SetActive(true); }
    void ShowContinueButton() { _continueButton->SetActive(true); }
    void HideContinueButton() { _continueButton->SetActive(false); }

    void OnClickGuestButton() { engine::Invoke(_model.guestButtonCallback); }
    void OnClickPlayButton() { engine::Invoke(_model.playButtonCallback); }
    void OnClickFbConnect() { engine::Invoke(_model.fbConnectButtonCallback); }

private:
    void OnClickSettingsButton();

    // QML sets these pointers through the REQUIRED properties, and the methods use them without a
    // null check.
    engine::Button* _settingsButton = nullptr;
    engine::Button* _playButton = nullptr;
    engine::Button* _socialButton = nullptr;
    engine::Button* _continueButton = nullptr;
    hud::LoadingScreenView* _loadingScreen = nullptr;
    PreloaderModel _model;
};

// Sets the logo going.
class LogoPreloaderController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)

protected:
    void Start() override { _animator->SetFlag(true); }

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace app
