/*
 * Saves the path map with 0, 24 and 139 levels completed, the last on a tall phone, using a new
 * game for each view.
 */
#include <gtest/gtest.h>

#include "support/game/GameDriver.h"

namespace {

TEST(Gallery, PathMap) {
    const std::tuple<const char*, int, QSize> views[] = {{"path_map_start", 0, test::GameDriver::kPhone},
                                                         {"path_map", 24, test::GameDriver::kPhone},
                                                         {"path_map_tall", 139, test::GameDriver::kTallPhone}};
    for (const auto& [picture, completed, screen] : views) {
        test::GameDriver game({.screen = screen, .testScene = true});
        // Seeded before the map is opened, so that it is laid out for this progress.
        game.Backend().Seed([completed](backend::Books& books) { books.levelsCompleted = completed; });
        game.OpenPathMap();
        game.Wait(2s);
        // Only the last view has the tall screen, so it alone is pictured after walking down.
        if (screen == test::GameDriver::kTallPhone) {
            game.Tap("walkDown");
            game.Wait(0.5s);
        }
        game.SavePicture(picture);
    }
}

}  // namespace
