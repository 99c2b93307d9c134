/*
 * Plays whole journeys through the game's screens with a GameDriver and checks what the player
 * sees against the books kept by the backend. Each test builds its own driver, brings the player
 * to a level, solves it and taps onward. Each ends by comparing the displayed counters and the
 * player's balances with the books.
 */
#include <gtest/gtest.h>

#include "core/Money.h"
#include "support/game/GameDriver.h"

namespace {

constexpr int kLevelsInFrance = 20;

// The counters of the map and of the level screen, once their numbers have stopped running.
void ExpectCountersMatchTheBooks(test::GameDriver& game) {
    game.Wait(3s);
    // One copy serves every comparison below, taken after the wait so that it belongs to the
    // settled screen.
    const backend::Balances booked = game.Books().balances;
    EXPECT_EQ(game.Text("coins"), std::to_string(booked.coins));
    EXPECT_EQ(game.Text("gp"), std::to_string(booked.geniusPoints));
    EXPECT_EQ(game.Text("hearts"), fmt::format("{}/10", booked.hearts));
    EXPECT_EQ(game.Text("cash"), "$" + core::FormatCents(booked.cash));
    EXPECT_EQ(game.Player().GetBalanceBoosterLightBulb(), booked.lightBulbs);
    EXPECT_EQ(game.Player().GetBalanceBoosterTarget(), booked.targets);
    EXPECT_EQ(game.Player().GetBalanceBoosterWand(), booked.wands);
    EXPECT_EQ(game.Player().GetPendingCoins(), booked.piggyBank);
}

TEST(Journey, ANewPlayerCrossesTheFirstCountryAndARestartOpensTheRightLevel) {
    test::GameDriver game;
    game.LogInAsGuest();
    game.StartLevel(1);

    // Runs one level past the country's end: the last pass solves level 21 and leaves 22 in play,
    // which the restart must then open.
    for (int level = 1; level <= kLevelsInFrance + 1; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        game.WaitForWheel();
        // Asserts stop the test here because later levels build on this one; a counter mismatch is
        // only recorded and play continues.
        ASSERT_EQ(game.Text("levelTitle"), fmt::format("LEVEL {}", level));
        game.SolveLevel();
        game.PlayOnToNextLevel();
        ASSERT_EQ(game.Books().levelsCompleted, level);
        ASSERT_EQ(game.Books().levelInPlay, level + 1);
        EXPECT_FALSE(game.Books().giftDue);
        ExpectCountersMatchTheBooks(game);
    }

    game.Restart();
    game.WaitForWheel();
    EXPECT_EQ(game.Text("levelTitle"), fmt::format("LEVEL {}", kLevelsInFrance + 2));
    ExpectCountersMatchTheBooks(game);
}

TEST(Journey, TheMapShowsTheRewardAndTheGiftOfTheLevelJustWon) {
    test::GameDriver game;
    game.ReturnToLevel(10);
    game.SolveLevel();
    game.Tap("gift/collect");
    game.Tap("win/map");
    game.WaitUntilGone("sky");
    EXPECT_GE(game.Books().balances.coins, 350);
    ExpectCountersMatchTheBooks(game);
}

TEST(Journey, WithoutHeartsTheNextLevelStartsAsSoonAsOneIsBought) {
    test::GameDriver game;
    // Seeded before the level is opened, so that play begins with a single heart.
    game.Backend().Seed([](backend::Books& books) { books.balances.hearts = 1; });
    game.ReturnToLevel(7);
    game.SolveLevel();
    game.Tap("win/next");
    game.Tap("buyHearts/buy");
    game.WaitUntilGone("sky");
    EXPECT_EQ(game.Books().levelInPlay, 8);
    ExpectCountersMatchTheBooks(game);
}

}  // namespace
