/*
 * Plays the daily challenge from a seeded state and saves pictures of its start, a catch, a filled
 * tier and the list of tiers, on the default screen and on a tall one.
 */
#include <gtest/gtest.h>

#include "support/game/GameDriver.h"

namespace {

// The books are seeded before the player returns, so that the challenge opens with one tier filled
// already.
void OpenInSecondTier(test::GameDriver& game) {
    game.Backend().Seed([](backend::Books& books) { books.challenge = {.tiersFilled = 1, .trophies = 3}; });
    game.ReturnToLevel(8);
    game.OpenDailyChallenge();
    game.Wait(2s);
}

TEST(Gallery, DailyChallenge) {
    test::GameDriver game;
    OpenInSecondTier(game);
    game.SavePicture("daily_start");

    game.CatchBirds(3);
    game.Wait(2s);
    game.CatchBirds(1);
    game.Wait(0.6s);
    game.SavePicture("daily_catch");

    // With the 3 and the 1 above, this makes 10 birds before the level is solved.
    game.CatchBirds(6);
    game.SolveLevel();
    game.WaitFor("tiers/next");
    game.Wait(3.6s);
    game.SavePicture("daily_tier_filled");
    game.Wait(4s);
    game.SavePicture("daily_tiers");

    game.LeaveDailyChallenge();
    game.OpenDailyChallenge();
    game.Wait(7s);
    game.SavePicture("daily_come_back_later");
}

TEST(Gallery, DailyChallengeOnATallPhone) {
    test::GameDriver game({.screen = test::GameDriver::kTallPhone});
    OpenInSecondTier(game);
    game.CatchBirds(6);
    game.Wait(3s);
    game.SavePicture("daily_tall");

    game.PressBack();
    game.Wait(1s);
    game.SavePicture("daily_tall_tiers");
}

}  // namespace
