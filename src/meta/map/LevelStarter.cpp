/*
 * Starts a level through the backend and leaves the map only when the answer arrives. The answer's
 * heart balance and the tapped level are stored in the player before the game scene is loaded, and
 * then the start is reported.
 */
#include "meta/map/LevelStarter.h"

#include "core/popups/Patience.h"

namespace meta {

void LevelStarter::StartLevel(int level, engine::Action onFailure) {
    const core::Patience patience(Life(), _client->AccountLife(), std::move(onFailure));
    _client->StartLevel(
        Life(), level, [this, level](const auto& response) { OnStartLevel(level, response); }, patience.OnFailure());
}

void LevelStarter::OnStartLevel(int level, const crossword::ResponseStartLevelDto& response) {
    _playerController->SetHeartValue(response.balanceheart());
    _playerController->SetMapLevel(level);
    LoadGameScene();
    // The attribution service reckons with the backend's count, whichever level was tapped.
    _attribution->SendEvent("af_start_level", {{"af_level", std::to_string(response.level())}});
}

}  // namespace meta
