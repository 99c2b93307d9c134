/*
 * Puts a set of counters on stage, changes balances and checks the texts, floating rises, sounds,
 * popups and heart clock that follow. Each test builds its own game, picks the play or the map
 * set, changes a balance through the player or the backend's books, and reads the result by object
 * name. Where a test starts from a given number of hearts, the books are seeded before the
 * counters go on stage, so the first texts come from them. Expected clock readings depend on the
 * waits made before them.
 */
#include <gtest/gtest.h>

#include "core/CurrencyNames.h"
#include "hud/hearts/MoneyPanelController.h"
#include "support/game/HudStage.h"

namespace {

using core::PopupNames;

// Reads the float 0.3 seconds after a change, while it is still up, then lets 2 more seconds pass
// so that the next call cannot pick up the same rise. An empty string means that nothing floated.
std::string RiseOf(test::GameDriver& game, const std::string& counter) {
    game.Wait(0.3s);
    std::string text = game.IsShown(counter + "Rise") ? game.Text(counter + "Rise") : "";
    game.Wait(2s);
    return text;
}

// Starts the growth of the next heart at the backend's present time as well, so the clock texts
// below can be worked out from the moment of seeding.
void SeedHearts(test::GameDriver& game, int hearts) {
    game.Backend().Seed([&](backend::Books& books) {
        books.balances.hearts = hearts;
        books.heartGrowingSince = game.Backend().Now();
    });
}

TEST(Counters, AmountsAndTimesAreWrittenExactly) {
    EXPECT_EQ(core::FormatAmount(150, core::TypeCurrency::GP_CURRENCY), "150");
    EXPECT_EQ(core::FormatAmount(150, core::TypeCurrency::REAL_CURRENCY), "$1.50");
    // Money is counted in cents, and no separator is put between thousands.
    EXPECT_EQ(core::FormatAmount(12'345'678, core::TypeCurrency::REAL_CURRENCY), "$123456.78");
    EXPECT_EQ(hud::FormatClock(59), "00:59");
    // 3700 seconds are 61 minutes and 40 seconds; the full hour is dropped from the text.
    EXPECT_EQ(hud::FormatClock(3700), "01:40");
}

TEST(Counters, OnlyARiseFloats) {
    test::GameDriver game;
    game.PutOnStage(test::kPlayCounters);
    game.ExpectCountersMatchBackend();
    EXPECT_EQ(RiseOf(game, "coins"), "");

    game.Player().ChangeCoins(50, core::TypeBalance::PER_LEVEL);
    EXPECT_EQ(RiseOf(game, "coins"), "+50");
    game.Player().ChangeGP(7, core::TypeBalance::PER_LEVEL);
    EXPECT_EQ(RiseOf(game, "gp"), "+7");
    game.ExpectCountersMatchBackend();

    // The step relies on 120 being a fall, which holds if the player started with more than 70
    // coins, since 50 were added above.
    game.Player().SetCoinsValue(120);
    EXPECT_EQ(RiseOf(game, "coins"), "");
    EXPECT_EQ(game.Text("coins"), "120");
}

TEST(Counters, TheFirstCashRingsEverywhereButFloatsOnlyOnAPlayScreen) {
    // The sound is expected on both sets, the first float on the play set alone. The second
    // change, from 250 to 400 cents, floats $1.50 on either.
    for (const auto& [counters, firstRise] : {std::pair{test::kPlayCounters, "+$2.50"}, {test::kMapCounters, ""}}) {
        test::GameDriver game;
        game.PutOnStage(counters);
        const auto& music = game.Service<core::MusicManager>();
        EXPECT_FALSE(music.IsPlaying(core::SoundsNames::CashBalanceUpdated));

        game.Player().SetRealMoneyValue(250);
        game.Settle();
        EXPECT_TRUE(music.IsPlaying(core::SoundsNames::CashBalanceUpdated));
        EXPECT_EQ(RiseOf(game, "cash"), firstRise);
        game.Player().SetRealMoneyValue(400);
        EXPECT_EQ(RiseOf(game, "cash"), "+$1.50");
        EXPECT_EQ(game.Text("cash"), "$4.00");
    }
}

TEST(Counters, TheCashCounterLetsAFailedReadingOfTheSettingsGoUnremarked) {
    test::GameDriver game;
    game.TolerateFailedCalls();
    game.Backend().Fail(test::rpc::kGetSettings);
    game.PutOnStage(test::kPlayCounters);
    game.Settle();
    // Shows that the settings were really asked for; without that call the quiet log would prove
    // nothing.
    EXPECT_EQ(game.Backend().CallCount(test::rpc::kGetSettings), 1);
    EXPECT_FALSE(game.Log().Has("Unhandled error"));
}

TEST(Counters, EachOpensThePopupOfItsBalance) {
    const std::pair<const char*, PopupNames> popups[] = {{"coins", PopupNames::IN_APPS_POUP},
                                                         {"cash", PopupNames::CHOOSE_PAYMENT_POPUP},
                                                         {"hearts", PopupNames::BUY_HEARTS_POUP}};
    for (const auto& [counter, popup] : popups) {
        test::GameDriver game;
        // Three hearts are fewer than the ten of a full bar; with a full one the tap shows "Hearts
        // Full" instead.
        SeedHearts(game, 3);
        game.PutOnStage(test::kPlayCounters);
        game.Tap(counter);
        game.Wait(1s);
        EXPECT_TRUE(game.IsOpen(popup)) << counter;
        EXPECT_TRUE(dynamic_cast<engine::Button&>(*game.FindAll(counter).front()).IsInteractable());
    }
}

TEST(Counters, GeniusPointsAreExplainedUntilThePlayerHasActedOnIt) {
    test::GameDriver game;
    game.PutOnStage(test::kPlayCounters);
    game.Tap("gp");
    game.Wait(1s);
    EXPECT_TRUE(game.IsOpen(PopupNames::GENIUS_POINTS_TUTORIALS_POPUP));
    game.Tap("rich");
    game.Wait(1s);
    EXPECT_FALSE(game.IsOpen(PopupNames::GENIUS_POINTS_TUTORIALS_POPUP));
    EXPECT_TRUE(game.IsOpen(PopupNames::CHOOSE_PAYMENT_GP_POPUP));

    // What the player did has to outlast the session, so after the quit the same tap leads
    // straight to the payment popup.
    game.Quit();
    game.PutOnStage(test::kMapCounters);
    game.Tap("gp");
    game.Wait(1s);
    EXPECT_TRUE(game.IsOpen(PopupNames::CHOOSE_PAYMENT_GP_POPUP));
}

TEST(Counters, BlockingTheMapsPanelSilencesOnlyCoinsAndPoints) {
    test::GameDriver game;
    game.PutOnStage(test::kMapCounters);
    game.Find<hud::MapMoneyPanelController>("moneyPanel").BlockClickButtonsOnTopPanel(true);
    for (const char* counter : {"coins", "gp", "cash"}) {
        game.Tap(counter);
    }
    game.Wait(1s);
    EXPECT_FALSE(game.IsOpen(PopupNames::IN_APPS_POUP));
    EXPECT_FALSE(game.IsOpen(PopupNames::GENIUS_POINTS_TUTORIALS_POPUP));
    EXPECT_TRUE(game.IsOpen(PopupNames::CHOOSE_PAYMENT_POPUP));
}

TEST(Hearts, TheClockCountsToEachNextHeartAndGoesWhenTheyAreFull) {
    test::GameDriver game;
    SeedHearts(game, 8);
    engine::Node& screen = game.PutOnStage(test::kPlayCounters);
    EXPECT_EQ(game.Text("hearts"), "8/10");
    // A heart takes two minutes to grow, and staging has already used up the first seconds.
    EXPECT_EQ(game.Text("heartsClock"), "01:57");

    // It counts on while a panel covers the bar.
    screen.SetActive(false);
    game.Wait(10.5s);
    screen.SetActive(true);
    EXPECT_EQ(game.Text("heartsClock"), "01:47");

    // The clock stands at 107 seconds here, so 109 leaves two to spare.
    game.WaitUntil([&] { return game.Text("hearts") == "9/10"; }, "the ninth heart", 109s);
    EXPECT_EQ(RiseOf(game, "hearts"), "+1");
    EXPECT_TRUE(game.IsShown("heartsClock"));
    // RiseOf has used 2.3 seconds of the new interval, so another 120 are enough for the tenth
    // heart.
    game.Wait(120s);
    EXPECT_EQ(game.Text("hearts"), "10/10");
    EXPECT_FALSE(game.IsShown("heartsClock"));
}

TEST(Hearts, FullHeartsStopTheClockAndALaterLossStartsItAfresh) {
    test::GameDriver game;
    SeedHearts(game, 9);
    game.PutOnStage(test::kPlayCounters);
    game.Player().SetHeartValue(10);
    EXPECT_FALSE(game.IsShown("heartsClock"));
    // Forgets the calls made while staging. The 130 seconds that follow are longer than one
    // heart's growth, so a clock still running would run out and ask again.
    game.Backend().ForgetCalls();
    game.Wait(130s);
    EXPECT_EQ(game.Backend().CallCount(test::rpc::kGetHeartTime), 0);

    // The books change before the player's value, so the time asked for counts from now: 120 less
    // 1.5 seconds is 118.5, shown as 01:58.
    SeedHearts(game, 9);
    game.Player().SetHeartValue(9);
    game.Wait(1.5s);
    EXPECT_EQ(game.Text("heartsClock"), "01:58");
}

TEST(Hearts, OnlyTheMapAsksWhileTheHeartsSeemFull) {
    for (const auto& [counters, requests] : {std::pair{test::kPlayCounters, 0}, {test::kMapCounters, 1}}) {
        test::GameDriver game;
        game.PutOnStage(counters);
        EXPECT_EQ(game.Backend().CallCount(test::rpc::kGetHeartTime), requests);
        game.Tap("hearts");
        game.Wait(0.5s);
        EXPECT_TRUE(game.Shows("Hearts Full"));
    }
}

}  // namespace
