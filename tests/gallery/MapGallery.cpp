/*
 * Opens the world map at several stages of progress and saves it together with its settings, its
 * list of countries and its cash-out information. Most tests seed the progress and then log in;
 * the finished map is reached by solving a level instead.
 */
#include "support/game/GameDriver.h"

namespace {

// Seeds before logging in, so that the map is built from these books, and returns once the map is
// ready to be tapped.
void Travel(test::GameDriver& game, int levelsCompleted) {
    game.Backend().Seed([=](backend::Books& books) {
        books.levelsCompleted = levelsCompleted;
        books.balances = {.cash = 12475, .coins = 2350, .hearts = 6, .geniusPoints = 18420, .piggyBank = 135};
    });
    game.LogInAsGuest();
    game.WaitForMap();
    game.Wait(0.5s);
}

// The settings and the list of countries, as they show over the map.
void SaveSettingsAndCountries(test::GameDriver& game, const std::string& name) {
    game.Tap("mapTopBar/settings");
    game.Wait(1.5s);
    game.SavePicture(name + "_settings");
    game.PressBack();
    // The earth lies on the map under the settings, so it is tapped only after they have gone.
    game.WaitUntilGone("mapSettings");

    game.Tap("earth");
    game.Wait(1s);
    game.SavePicture(name + "_countries");
}

TEST(Gallery, MapTutorial) {
    test::GameDriver game;
    game.LogInAsGuest();
    // Taken without waiting for the map, to catch what comes before it is ready.
    game.Wait(1s);
    game.SavePicture("map_tour");
    game.WaitForMap();
    game.SavePicture("map_tutorial");
}

TEST(Gallery, Map) {
    test::GameDriver game;
    Travel(game, 27);
    game.SavePicture("map");

    SaveSettingsAndCountries(game, "map");
}

TEST(Gallery, MapFarAlong) {
    test::GameDriver game({.screen = test::GameDriver::kTallPhone});
    Travel(game, 372);
    game.SavePicture("map_tall");

    game.Tap("earth");
    game.Wait(1s);
    game.SavePicture("map_countries_tall");
}

TEST(Gallery, MapCashOut) {
    test::GameDriver game;
    Travel(game, 511);
    game.SavePicture("map_cash_out");

    game.Tap("cashOutInfo");
    game.Wait(1s);
    game.SavePicture("map_info");
}

// With every level solved, the game opens on the map, which says so, and shows every country done.
TEST(Gallery, MapFinished) {
    test::GameDriver game;
    game.ReturnToLevel(620);
    game.SolveLevel();
    game.WaitForScene(core::Scene::WorldMap);
    game.WaitFor("notice");
    game.Wait(0.6s);
    game.SavePicture("map_finished");
    // The notice goes away by itself, and the taps that follow need a map that is clear of it.
    game.WaitUntilGone("notice");
    game.WaitForMap();

    SaveSettingsAndCountries(game, "map_finished");
}

}  // namespace
