#pragma once

#include "app/boot/PreloaderView.h"
#include "core/login/LoginFlow.h"
#include "core/map/MapDataHolder.h"
#include "core/player/FinishedGame.h"

namespace app {

// Bound in the container, it makes the boot screen log in as a guest and open the test scene.
struct TestSceneRequest {};

// The boot screen: it runs the start-up jobs, and then logs a returning player in or offers the login buttons.
class PreloaderController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::PreloaderView* view MEMBER _view REQUIRED)

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr int OperationsToLoad = 3;

    engine::Task<> RunJob(engine::Task<> job);
    engine::Task<> Preload();
    void AutoLogin();
    engine::Task<> LogInAutomatically(engine::LifetimeRef road);
    void OfferButtons();
    void ApplyAudioSettings();
    void OnAutoLoginSuccess(const auth::Profile& profile);
    void StartGame();
    void OnStartLevel(const crossword::ResponseStartLevelDto& answer);

    void OnClickGuestPlayButton();
    void OnClickFbConnectButton();
    void OnClickPlay();
    engine::Task<> OnClickSettingsButton();

    engine::Injected<core::MapDataHolder> _mapDataHolder{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::Client> _client{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::AdsManager> _adsManager{this};
    engine::Injected<core::LoginFlow> _loginFlow{this};
    engine::Injected<core::FinishedGame> _finishedGame{this};
    engine::Injected<core::SocialTokenStore> _tokens{this};
    engine::Injected<platform::SocialLogin> _social{this};
    engine::Injected<platform::Attribution> _attribution{this};
    engine::Injected<engine::Preferences> _preferences{this};
    engine::Injected<engine::SceneManager> _scenes{this};
    PreloaderView* _view = nullptr;
    std::optional<engine::Task<std::optional<std::string>>> _storedToken;
    int _loadedOperations = 0;
    // The automatic login and its level start.
    engine::Lifetime _automaticRoad{Life()};
};

}  // namespace app
