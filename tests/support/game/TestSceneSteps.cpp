/*
 * Launches into the test scene and goes on from there to the path map.
 */
#include "support/game/GameDriver.h"

namespace test {

void GameDriver::OpenTestScene() {
    Launch();
    WaitForScene(core::Scene::Test);
}

void GameDriver::OpenPathMap() {
    OpenTestScene();
    Tap("pathMap");
    WaitForScene(core::Scene::PathMap);
}

}  // namespace test
