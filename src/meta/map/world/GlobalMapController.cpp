/*
 * Runs the map scene: starting it plays the music and lets the view build itself around this
 * controller, and requests for a level come back here to be weighed against the player's hearts.
 */
#include "meta/map/world/GlobalMapController.h"

#include "core/SceneStopwatch.h"
#include "core/popups/models/StoreModels.h"

namespace meta {

void GlobalMapController::Start() {
    _musicManager->PlayMusic(core::SoundsNames::MapMusic);
    _view->Init(*this);
    core::LogSceneStopwatch(*_preferences);
    if (_finishedGame->TakeNews()) {
        _popupManager->ShowNotice("You have solved every level!");
    }
}

void GlobalMapController::OnDestroy() {
    core::StartSceneStopwatch(*_preferences);
}

engine::Task<> GlobalMapController::LoadLevel(int level, engine::Action failCallback) {
    if (_playerController->GetHeartValue() > 0) {
        // StartLevel now owns the callback, so returning here keeps the call below from using one
        // that was moved away.
        StartLevel(level, std::move(failCallback));
        co_return;
    }
    co_await _popupManager->ShowPopup(core::PopupNames::BUY_HEARTS_POUP, std::make_shared<core::BuyHeartsPopupModel>());
    failCallback();
}

}  // namespace meta
