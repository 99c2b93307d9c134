#pragma once

#include "engine/Engine.h"

namespace app {

// In a run that opens the test scene, the back key on the world map leads back to it: the map has no way out of
// its own.
class WayBackToTests : public engine::Living {
public:
    explicit WayBackToTests(engine::SceneManager& scenes);

private:
    void Arrive(int scene);

    engine::SceneManager& _scenes;
    std::optional<int> _lastScene;
    engine::Lifetime _visit{Life()};
};

}  // namespace app
