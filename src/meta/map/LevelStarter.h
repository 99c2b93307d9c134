#pragma once

#include "core/Scene.h"
#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "platform/Attribution.h"

namespace meta {

// The way from either map to the level screen.
class LevelStarter : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    // Asks the backend for the level, and leaves the map with its answer. onFailure runs once if the call fails or
    // stays unanswered for long; a late answer still leads to the level.
    void StartLevel(int level, engine::Action onFailure);

    engine::Injected<core::PlayerController> _playerController{this};

private:
    void OnStartLevel(int level, const crossword::ResponseStartLevelDto& response);
    void LoadGameScene() { _scenes->LoadScene(core::Scene::Level); }

    engine::Injected<core::Client> _client{this};
    engine::Injected<engine::SceneManager> _scenes{this};
    engine::Injected<platform::Attribution> _attribution{this};
};

}  // namespace meta
