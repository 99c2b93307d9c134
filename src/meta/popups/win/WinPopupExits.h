#pragma once

#include "core/map/CountryData.h"
#include "core/popups/WaitingCover.h"
#include "core/services/AdMediationManager.h"
#include "core/services/AdsManager.h"
#include "meta/popups/plane/PlaneFlyPopupController.h"
#include "meta/popups/win/WinLevelPopupView.h"

namespace meta {

// The ways out of the win popup: into the next level or back to the map, and by plane after a country's last level.
class WinPopupExits : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::WinLevelPopupView* view MEMBER _view REQUIRED)

public:
    using Model = std::shared_ptr<core::WinLevelPopupModel>;

    // The next country is given only after a country's last level.
    void Init(Model model, const core::CountryData* country, const core::CountryData* nextCountry);

    void NextLevel();
    engine::Task<> LoadGameScene(engine::Seconds delay);

private:
    void ShowNextLevel();
    void HideWithSky();
    void HideSky() { _popupManager->HidePopup(core::PopupNames::SKY_BG_POPUP); }
    void CheckShowAddForCurrentLevel(core::WinLevelPopupModel& model);

    void CompleteLevelsInCity(bool isBackToMap);
    engine::Task<> ShowFlyPlaneWithDelay(std::shared_ptr<PlaneFlyModel> flight);
    engine::Task<> ShowPlaneFlyPopup(std::shared_ptr<PlaneFlyModel> flight);
    void StartNextLevelAfterFlyPlane();
    void LeaveUnstartedLevel();

    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::WaitingCover> _waitingCover{this};
    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::AdsManager> _adsManager{this};
    engine::Injected<core::AdMediationManager> _adMediationManager{this};
    engine::Injected<engine::SceneManager> _sceneManager{this};
    WinLevelPopupView* _view = nullptr;

    Model _model;
    const core::CountryData* _currentCountryData = nullptr;
    const core::CountryData* _nextCountryData = nullptr;
    bool _isCompleteLEvelsInCity = false;
    // Ends once the player has left by any way, after which a late answer leads nowhere.
    engine::Lifetime _staying{Life()};
};

}  // namespace meta
