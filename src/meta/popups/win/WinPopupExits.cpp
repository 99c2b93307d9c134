/*
 * Leads the player out of the win popup, into the next level or to the world map, with a plane
 * flight in between when a next country follows. NextLevel has the backend start the level before
 * uncovering it, but after a country's last level the request is left to the flight's callback.
 * LoadGameScene loads the map first and then hides the popup or begins the flight. _staying lasts
 * until the player has left, and an answer that comes later still updates the hearts.
 */
#include "meta/popups/win/WinPopupExits.h"

#include "core/Scene.h"
#include "core/player/BookedPrizes.h"
#include "core/popups/Patience.h"

namespace meta {
namespace {

// What follows the popup waits until it has nearly faded.
constexpr engine::Seconds kAfterHiding = 0.4s;
constexpr engine::Seconds kBeforeFlightFromMap = 0.5s;
constexpr engine::Seconds kMapCheckInterval = 1s;

}  // namespace

void WinPopupExits::Init(Model model, const core::CountryData* country, const core::CountryData* nextCountry) {
    _model = std::move(model);
    _currentCountryData = country;
    _nextCountryData = nextCountry;
    // A null country counts as unfinished. With FinishLevel 40, completing level 40 gives true and
    // level 39 false.
    _isCompleteLEvelsInCity = country && _model->completedLevel == country->FinishLevel;
    // An earlier exit ended this lifetime; without the renewal an answer in this showing would
    // count as late.
    _staying.Renew();
    engine::Log::Info(" IS Complete {} {}", engine::BoolText(_isCompleteLEvelsInCity),
                      country ? country->FinishLevel : 0);
}

void WinPopupExits::NextLevel() {
    if (_isCompleteLEvelsInCity) {
        CompleteLevelsInCity(false);
        return;
    }
    const core::Waiting waiting = _waitingCover->ForAnswer();
    // The reference is taken with the request, so a player who turns to the map meanwhile is not
    // pulled into the level.
    const auto onStarted = [this, waiting, staying = engine::LifetimeRef(_staying)](const auto& answer) {
        waiting.End();
        _playerController->SetHeartValue(answer.balanceheart());
        if (staying.Alive()) {
            ShowNextLevel();
        }
    };
    // Bound to Life() and not to _staying, so the hearts are updated even after the player has
    // left.
    _client->StartLevel(Life(), _model->completedLevel + 1, onStarted, [waiting] { waiting.End(); });
}

engine::Task<> WinPopupExits::LoadGameScene(engine::Seconds delay) {
    // Ended before the first wait, so that a start still under way cannot uncover the level during
    // the delay or the loading.
    _staying.End();
    // The level's reward was booked by the backend alone, and the map would not show it otherwise.
    core::ReloadBalances(*_client, *_playerController);
    co_await engine::Delay(delay);
    const engine::Task<> loading = _sceneManager->LoadScene(core::Scene::WorldMap);
    while (loading.IsPending()) {
        co_await engine::Delay(kMapCheckInterval);
    }
    engine::Log::Info(" IS Complete {}", engine::BoolText(_isCompleteLEvelsInCity));
    if (_isCompleteLEvelsInCity) {
        CompleteLevelsInCity(true);
    } else {
        HideWithSky();
    }
}

void WinPopupExits::ShowNextLevel() {
    _staying.End();
    CheckShowAddForCurrentLevel(*_model);
    HideWithSky();
}

void WinPopupExits::HideWithSky() {
    _view->Hide();
    engine::After(Life(), kAfterHiding, [this] { HideSky(); });
}

void WinPopupExits::CheckShowAddForCurrentLevel(core::WinLevelPopupModel& model) {
    if (model.isShowInterstitial && _adsManager->IsShowAdInLevel(model.completedLevel) &&
        _adsManager->AreAdsAllowed()) {
        _client->ScratchIncrementAdCounter();
        _adMediationManager->ShowInterstitial();
        model.isShowInterstitial = false;
    }
    // The callback is taken out of the model before it is called, so a second pass finds it empty.
    engine::Invoke(std::exchange(model.onCloseCallback, {}));
}

void WinPopupExits::CompleteLevelsInCity(bool isBackToMap) {
    _view->ActiveNextLevelButton(false);
    const auto goOn = [this, isBackToMap] {
        if (!isBackToMap) {
            StartNextLevelAfterFlyPlane();
        }
        HideSky();
    };
    // Without a next country there is no flight to carry goOn, so it runs at once.
    if (!_nextCountryData) {
        goOn();
        _view->Hide();
        return;
    }
    const auto flight = std::make_shared<PlaneFlyModel>(_currentCountryData->FlagIcon, _nextCountryData->FlagIcon,
                                                        _nextCountryData->CountryName, goOn);
    if (isBackToMap) {
        ShowFlyPlaneWithDelay(flight);
    } else {
        ShowPlaneFlyPopup(flight);
    }
}

engine::Task<> WinPopupExits::ShowFlyPlaneWithDelay(std::shared_ptr<PlaneFlyModel> flight) {
    co_await engine::Delay(kBeforeFlightFromMap);
    co_await ShowPlaneFlyPopup(flight);
}

// On the way from the map the plane popup is requested 0.5 s + 0.4 s = 0.9 s after the map was
// found loaded.
engine::Task<> WinPopupExits::ShowPlaneFlyPopup(std::shared_ptr<PlaneFlyModel> flight) {
    _view->Hide();
    co_await engine::Delay(kAfterHiding);
    co_await _popupManager->ShowPopup(core::PopupNames::PLANE_FLY_POUP, flight);
}

// The level is uncovered without waiting for the answer. One that has not started would not be counted, so a call that
// fails or stays unanswered leads to the map.
void WinPopupExits::StartNextLevelAfterFlyPlane() {
    // A loaded scene means that the player has gone elsewhere, which ends the wait for this start.
    _sceneManager->OnSceneLoaded().Subscribe(_staying, [this](int /*scene*/) { _staying.End(); });
    const core::Patience patience(_staying, _client->AccountLife(), [this] { LeaveUnstartedLevel(); });
    // Keeps its own hold on the model, since a later Init may replace _model before the answer
    // comes.
    const auto onStarted = [this, patience, model = _model](const auto& answer) {
        _playerController->SetHeartValue(answer.balanceheart());
        if (!patience.IsOver()) {
            patience.End();
            CheckShowAddForCurrentLevel(*model);
        }
    };
    _client->StartLevel(Life(), _model->completedLevel + 1, onStarted, patience.OnFailure());
}

void WinPopupExits::LeaveUnstartedLevel() {
    core::ReloadBalances(*_client, *_playerController);
    _sceneManager->LoadScene(core::Scene::WorldMap);
}

}  // namespace meta
