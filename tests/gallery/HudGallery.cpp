/*
 * Puts pieces of the HUD on a stage of their own, without playing a level, and saves pictures of
 * them. Each test hands the driver a markup text that begins with the shared backdrop, then
 * changes a balance, starts a flight or taps a button, and waits a set time to catch the animation
 * under way.
 */
#include <gtest/gtest.h>

#include "hud/flights/BonusWordAnimationController.h"
#include "support/game/HudStage.h"

namespace {

using enum core::TypeCurrency;

const std::string kBackdrop = R"(Backdrop { source: "backdrops/daily.svg" })";

void SeedBalances(test::GameDriver& game) {
    game.Backend().Seed([&](backend::Books& books) {
        books.balances = {.cash = 12450, .coins = 18250, .hearts = 7, .geniusPoints = 3480};
        // The growing of the next heart is counted from the backend's own clock, so the time left
        // doesn't depend on when the test is run.
        books.heartGrowingSince = game.Backend().Now();
    });
}

TEST(Gallery, Counters) {
    test::GameDriver game;
    SeedBalances(game);
    // The rows show the counters at a width of 200, at their own width, and at 300, the last
    // without the points.
    game.PutOnStage(kBackdrop + R"(
        Column {
            x: 30; y: 40; spacing: 130
            Row { spacing: 20; CoinsCounter { width: 200 } GpCounter { width: 200 } HeartsCounter { width: 200 } CashCounter { width: 200 } }
            Row { spacing: 20; CoinsCounter {} GpCounter {} HeartsCounter {} CashCounter {} }
            Row { spacing: 20; CoinsCounter { width: 300 } HeartsCounter { width: 300 } CashCounter { width: 300 } }
        })");
    // The new values lie close above the seeded ones, as with coins going from 18250 to 18400, and
    // the picture follows 0.7 s after the changes.
    game.Player().SetCoinsValue(18400);
    game.Player().SetGPValue(3492);
    game.Player().SetRealMoneyValue(12600);
    game.Wait(0.7s);
    game.SavePicture("counters");
}

TEST(Gallery, Flights) {
    test::GameDriver game;
    SeedBalances(game);
    game.PutOnStage(kBackdrop + test::kPlayCounters + test::kBoosterButtons + test::kBonusWordButton);
    // Takes a flight that has just been started at two moments, after 0.3 s and after 0.75 s, then
    // waits 3 s more so that it is over before the next one begins.
    const auto film = [&](const std::string& name) {
        game.Wait(0.3s);
        game.SavePicture(name + "_early");
        game.Wait(0.45s);
        game.SavePicture(name + "_late");
        game.Wait(3s);
    };
    for (const auto& [name, currency] : {std::pair{"coins", COIN_CURRENCY},
                                         {"gp", GP_CURRENCY},
                                         {"cash", REAL_CURRENCY},
                                         {"heart", HEART_CURRENCY},
                                         {"booster", BOOSTER_WAND}}) {
        test::Fly(game, currency, 2);
        film(fmt::format("flight_{}", name));
    }
    game.Find<hud::BonusWordAnimationController>("wordFlight").ListenBonusWord("STREAM");
    film("flight_word");
}

TEST(Gallery, FlightAids) {
    test::GameDriver game;
    game.PutOnStage(kBackdrop + "FlightAids {}");
    game.Tap("flyOldCoins");
    game.Wait(0.4s);
    game.SavePicture("aids_flights");
}

TEST(Gallery, FirstWordScenario) {
    test::GameDriver game;
    game.PutOnStage(kBackdrop + "FirstWordAid {}");
    game.Tap("runScenario");
    game.Wait(1.2s);
    game.SavePicture("aids_first_word");
}

}  // namespace
