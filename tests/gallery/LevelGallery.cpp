/*
 * Plays real levels through the driver and saves pictures of the grids, the boosters, the
 * tutorials and the win. Apart from the guest's first level, whose words are written out, the
 * words and cells are read from the level that the CrosswordManager has open, so a level must be
 * entered before they are asked for.
 */
#include <gtest/gtest.h>

#include "play/level/CrosswordManager.h"
#include "support/game/GameDriver.h"

namespace {

using test::GameDriver;

// Throws if the level has no word at that index, which ends the test there.
std::string WordOf(GameDriver& game, int index) {
    return game.Service<play::CrosswordManager>().CurrentLevelData().words.at(index).GetWord();
}

TEST(Gallery, LevelGrids) {
    for (const int level : {1, 30, 75, 150, 260, 420, 523, 620}) {
        GameDriver game;
        game.ReturnToLevel(level);
        game.Swipe(WordOf(game, 1));
        game.Wait(3s);
        // Leaves out the last letter, so that the word is unfinished and the finger still down: a
        // word of five letters is swiped up to its fourth. The picture then shows a solved word
        // and an open swipe together.
        game.SwipeWithoutLifting(WordOf(game, 0).substr(0, WordOf(game, 0).size() - 1));
        game.MoveTo(game.Find("disc").ToWorld({-40, 30}));
        game.Wait(0.3s);
        game.SavePicture(fmt::format("level_{:03}", level));
        // The swipe is let go before the screen is resized, so the tall picture has no finger on
        // the disc.
        game.Release();
        if (level == 1 || level == 523) {
            game.Resize(GameDriver::kTallPhone);
            game.Wait(2s);
            game.SavePicture(fmt::format("level_tall_{:03}", level));
        }
    }
}

TEST(Gallery, LevelBoosters) {
    GameDriver game;
    game.ReturnToLevel(45);
    // The waits add up between taps: bulb_2 is taken 0.7 s after the light bulb was tapped, and
    // wand_2 is taken 1.65 s after the wand.
    const auto shoot = [&](const std::string& name, engine::Seconds after) {
        game.Wait(after);
        game.SavePicture("booster_" + name);
    };
    game.Tap("lightBulb");
    shoot("bulb_1", 0.35s);
    shoot("bulb_2", 0.35s);
    game.Tap("target");
    shoot("target_1", 0.5s);
    const auto& words = game.Service<play::CrosswordManager>().CurrentLevelData().words;
    // The last letter of the last word is one that nothing in this test has aimed at before.
    const core::LetterModelData& letter = words.back().letters.back();
    game.TapCell(letter.row, letter.column);
    shoot("target_2", 0.4s);
    shoot("target_3", 0.3s);
    game.Tap("wand");
    shoot("wand_1", 0.6s);
    shoot("wand_2", 1.05s);
}

// Armed while the coins covered it, and the coins spent on a light bulb before the cell is tapped.
TEST(Gallery, LevelTargetThatNothingPaysFor) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances = {.coins = 100, .hearts = 5}; });
    game.ReturnToLevel(45);
    game.Tap("target");
    game.Tap("lightBulb");
    game.Wait(3s);
    const auto& words = game.Service<play::CrosswordManager>().CurrentLevelData().words;
    const core::LetterModelData& letter = words.back().letters.back();
    game.TapCell(letter.row, letter.column);
    game.Wait(0.6s);
    game.SavePicture("booster_target_unpaid");
}

TEST(Gallery, LevelTutorialsAndWin) {
    GameDriver game;
    game.ReturnAsGuest();
    game.Wait(0.9s);
    game.SavePicture("tutorial_swipe");
    game.Swipe("CAT");
    game.Wait(0.12s);
    game.SavePicture("tutorial_word");
    game.Wait(1s);
    game.Swipe("ACT");
    game.Wait(0.42s);
    game.SavePicture("win_letters");
    game.Wait(1.5s);
    game.SavePicture("win_dollars");

    game.Backend().Seed([](backend::Books& books) { books.levelsCompleted = 2; });
    // The restart comes after the seeding, so that the game starts again from the new progress.
    game.Restart();
    // The names serve only to label the pictures, so they must stand in the order in which the
    // tutorials come up. Each one has to be dismissed by its button before the next can be waited
    // for.
    for (const char* booster : {"light_bulb", "target", "wand"}) {
        game.WaitFor("boosterTutorial");
        game.Wait(0.5s);
        game.SavePicture(fmt::format("tutorial_booster_{}", booster));
        game.Tap("tutorialButton");
        game.Wait(3s);
    }
}

}  // namespace
