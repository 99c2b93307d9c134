#include "meta/map/LevelStarter.h"

#include "core/popups/WaitingCover.h"

namespace meta {

void LevelStarter::StartLevel(int level, engine::Action onFailure) {
    const auto wait = std::make_shared<engine::Lifetime>(Life());
    const engine::Action giveUp = engine::LifetimeRef(*wait).Guard([wait, onFailure = std::move(onFailure)] {
        wait->End();
        engine::Invoke(onFailure);
    });
    engine::After(*wait, core::WaitingCover::kPatience, giveUp);
    _client->StartLevel(Life(), level, [this, level](const auto& response) { OnStartLevel(level, response); }, giveUp);
}

void LevelStarter::OnStartLevel(int level, const crossword::ResponseStartLevelDto& response) {
    _playerController->SetHeartValue(response.balanceheart());
    _playerController->SetMapLevel(level);
    LoadGameScene();
    _attribution->SendEvent("af_start_level", {{"af_level", std::to_string(response.level())}});
}

}  // namespace meta
