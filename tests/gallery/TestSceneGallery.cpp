/*
 * Pictures the test scene and four of its pages, going back to the scene after each; the world map
 * comes last, as nothing here returns from it.
 */
#include <gtest/gtest.h>

#include "support/game/GameDriver.h"

namespace {

TEST(Gallery, TestScene) {
    test::GameDriver game({.testScene = true});
    game.OpenTestScene();
    game.Wait(1s);
    game.SavePicture("test_scene");
    for (const auto& [page, picture] :
         {std::pair("cityScroller", "test_scene_scroller"), std::pair("flights", "test_scene_flights"),
          std::pair("firstWord", "test_scene_first_word"), std::pair("widgets", "test_scene_widgets")}) {
        game.Tap(page);
        // Only a page with a scenario has this button.
        if (game.IsShown("runScenario")) {
            game.Tap("runScenario");
        }
        game.Wait(1.2s);
        game.SavePicture(picture);
        game.PressBack();
    }
    game.Tap("worldMap");
    game.WaitForMap();
    game.SavePicture("test_scene_world_map");
}

}  // namespace
