#include "app/test_scene/WayBackToTests.h"

#include "core/Scene.h"
#include "engine/scene/Stage.h"

namespace app {

using core::Scene;

WayBackToTests::WayBackToTests(engine::SceneManager& scenes) : _scenes(scenes) {
    _scenes.OnSceneLoaded().Subscribe(Life(), [this](int scene) { Arrive(scene); });
}

void WayBackToTests::Arrive(int scene) {
    const engine::LifetimeRef visit = _visit.Renew();
    const bool fromTests = std::exchange(_lastScene, scene) == static_cast<int>(Scene::Test);
    if (fromTests && scene == static_cast<int>(Scene::WorldMap)) {
        // On the layer under the scene's own nodes, so that whatever the map shows takes the key first.
        engine::Input::Current().OnBack(visit, engine::Stage::Current().SceneLayer(),
                                        [this] { _scenes.LoadScene(Scene::Test); });
    }
}

}  // namespace app
