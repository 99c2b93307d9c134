#include "app/boot/PreloaderController.h"

#include <algorithm>

#include "core/Money.h"
#include "core/Scene.h"
#include "core/popups/models/LoginModels.h"
#include "engine/time/Dispatcher.h"

namespace app {

using core::Scene;

void PreloaderController::Awake() {
    if (_social->IsInitialized()) {
        _social->ActivateApp();
        return;
    }
    const auto onComplete = [&social = *_social] {
        if (social.IsInitialized()) {
            social.ActivateApp();
        } else {
            engine::Log::Warning("Failed to Initialize the Facebook SDK");
        }
    };
    const auto onGameShown = [](bool isGameShown) { engine::Clock::Current().SetTimeScale(isGameShown ? 1 : 0); };
    // For the whole run: the kit also hides the game from the map's settings.
    _social->Initialize(_loginFlow->Life(), onComplete, onGameShown);
}

void PreloaderController::Start() {
    _view->Init({
        .fbConnectButtonCallback = [this] { OnClickFbConnectButton(); },
        .guestButtonCallback = [this] { OnClickGuestPlayButton(); },
        .settingsButtonCallback = [this] { return OnClickSettingsButton(); },
        .playButtonCallback = [this] { OnClickPlay(); },
    });
    // The keychain is slow to answer, so it is asked first.
    _storedToken = _tokens->Read();
    RunJob(engine::Dispatcher::Current().RunInBackground([&client = *_client] { client.InitServices(); }));
    _popupManager->PreloadedPopupsProgress().Subscribe(Life(), [this](const core::PopupPreloadProgress& progress) {
        _view->LoadingScreenView().SetValue(progress.loaded - 1, progress.total);
    });
    Preload();
}

// A job that fails still counts: the game goes on with what it has.
engine::Task<> PreloaderController::RunJob(engine::Task<> job) {
    try {
        co_await job;
    } catch (const std::exception& error) {
        engine::Log::Error("[PreloaderController] A start-up job failed: {}", error.what());
    }
    ++_loadedOperations;
    AutoLogin();
}

engine::Task<> PreloaderController::Preload() {
    co_await RunJob(_popupManager->PreloadPopups());
    _scenes->Prepare(static_cast<int>(Scene::WorldMap));
    co_await RunJob(_mapDataHolder->PreloadCountryModels());
}

void PreloaderController::AutoLogin() {
    if (_loadedOperations != OperationsToLoad) {
        return;
    }
    ApplyAudioSettings();
    // Nor may a backend that never answers keep the player behind the loading screen.
    engine::After(_automaticRoad, core::WaitingCover::kPatience, [this] { OfferButtons(); });
    LogInAutomatically(_automaticRoad);
}

// On the road: a keychain that answers only once the buttons are offered starts no login to race the player's.
engine::Task<> PreloaderController::LogInAutomatically(engine::LifetimeRef road) {
    const auto onSuccess = [this](const auth::Profile& profile) { OnAutoLoginSuccess(profile); };
    const auto offerButtons = [this] { OfferButtons(); };
    const bool wantsTestScene = Services().TryResolve<TestSceneRequest>();
    const auto asGuest = [this, road, onSuccess, offerButtons, wantsTestScene] {
        if (wantsTestScene || _preferences->HasKey(core::LoginFlow::GuestTokenKey)) {
            _client->TryLogin(road, onSuccess, offerButtons);
        } else {
            offerButtons();
        }
    };
    const std::optional<std::string> token = co_await *_storedToken;
    if (token && !wantsTestScene) {
        _loginFlow->LogInByStoredToken(road, *token, onSuccess, offerButtons, asGuest);
    } else {
        asGuest();
    }
}

// Once the buttons take taps, a late answer of the automatic road must not race them.
void PreloaderController::OfferButtons() {
    _automaticRoad.End();
    _view->HideBloker();
}

void PreloaderController::ApplyAudioSettings() {
    const core::PlayerSettingsData& settings = _playerController->GetSettings();
    settings.isOnMusic ? _musicManager->TurnOnMusic() : _musicManager->TurnOffMusic();
    settings.isOnSounds ? _musicManager->TurnOnSounds() : _musicManager->TurnOffSounds();
}

void PreloaderController::OnAutoLoginSuccess(const auth::Profile& profile) {
    _playerController->SetProfileData(profile);
    // The rules may well arrive after this screen has gone.
    _adsManager->AskForRules(_adsManager->Life());
    _loginFlow->TakeAccountSettings(profile);
    _view->ShowContinueButton();
    if (Services().TryResolve<TestSceneRequest>()) {
        _scenes->LoadScene(Scene::Test);
    } else {
        StartGame();
    }
}

// A player who has solved every level has no next one, and goes to the map to hear so.
void PreloaderController::StartGame() {
    if (_finishedGame->IsFinished()) {
        OfferButtons();
        _finishedGame->Announce();
        _loginFlow->EnterMap();
        return;
    }
    _client->StartLevel(
        _automaticRoad, _finishedGame->LevelToStart(),
        [this](const crossword::ResponseStartLevelDto& answer) { OnStartLevel(answer); }, [this] { OfferButtons(); });
}

void PreloaderController::OnStartLevel(const crossword::ResponseStartLevelDto& answer) {
    _automaticRoad.End();
    _playerController->SetHeartValue(answer.balanceheart());
    // The answer's count decides the level, but no answer leads past the last one.
    _playerController->SetMapLevel(std::clamp(core::SaturatingAdd(answer.level(), 1), 1, _finishedGame->LastLevel()));
    _attribution->SendEvent("af_start_level", {{"af_level", std::to_string(answer.level())}});
    _scenes->LoadScene(Scene::Level);
}

void PreloaderController::OnClickGuestPlayButton() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    _loginFlow->LogInAsGuest();
}

// The flow plays the click itself, as it does for the map's settings. Once the backend has answered with another
// account, the way to the map of the automatic login's account is gone.
void PreloaderController::OnClickFbConnectButton() {
    _loginFlow->LogInSocially(Life().Guard([this] { _view->HideContinueButton(); }));
}

// The continue button, once the automatic login has been answered: no other login is made.
void PreloaderController::OnClickPlay() {
    _loginFlow->EnterMap();
}

engine::Task<> PreloaderController::OnClickSettingsButton() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    const auto model = std::make_shared<core::PreloaderSettingsPopupModel>();
    model->ChangePlayMusicValue(_musicManager->IsMusicOn());
    model->ChangePlaySoundValue(_musicManager->IsSoundsOn());
    return _popupManager->ShowPopup(core::PopupNames::PRELOADER_SETTINGS_POPUP, model);
}

}  // namespace app
