/*
 * Plays the win popup through a simulated game, with each test run against the backends that
 * AgainstBothBackends supplies. A test first seeds the backend's books or scripts an answer, then
 * shows a win, taps its way on and compares the text on screen, the player's counters and the
 * books. The scripting comes first because the win draws its gift by itself. The callback handed
 * to the popup counts into closes, which tells a way on into the next level (1) from a way to the
 * map or a failed start (0).
 */
#include <gtest/gtest.h>

#include "platform/simulated/SimulatedAds.h"
#include "platform/simulated/SimulatedPush.h"
#include "support/game/BothBackends.h"

namespace {

namespace rpc = test::rpc;
using core::PopupNames;

class WinPopup : public test::AgainstBothBackends {
protected:
    // As the first completion of that level leaves things.
    void Win(int level) {
        // One level fewer than the one won makes this win a first completion: Win(7) seeds 6. The
        // books are set before the guest returns, so that the session begins with them.
        game.Backend().Seed([level](backend::Books& books) { books.levelsCompleted = level - 1; });
        game.ReturnAsGuest();
        ShowWin(level);
    }

    void ShowWin(int level) {
        // The words have 3 + 4 + 5 = 12 letters. The gift tests build on that sum: they expect 24
        // points, two for a letter.
        core::LevelData data;
        for (const int length : {3, 4, 5}) {
            data.words.emplace_back(std::vector<core::LetterModelData>(length));
        }
        game.ShowWin(level, std::move(data), [this] { ++closes; });
    }

    // Has to run before the win is shown, since the draw takes whatever answer is scripted by
    // then. Cash is given in cents: 250 is shown as 2.50.
    void GiveGift(core::TypeCurrency currency, int amount) {
        scratchCard::ResponseScratchCardDto gift;
        gift.set_currency(static_cast<int>(currency));
        gift.set_amount(amount);
        game.Backend().Answer(rpc::kGetLevelGift, gift);
    }

    // Runs before a test's own seeding, so a test can still set other books on top.
    void SetUp() override {
        game.Backend().Seed([](backend::Books& books) { books.rewardCollectedToday = true; });
    }

    int Calls(const char* method) { return game.Backend().CallCount(method); }

    test::GameDriver game{Against()};
    int closes = 0;
};

TEST_P(WinPopup, NextStartsTheNextLevelAndReportsBackOnce) {
    Win(7);
    game.WaitFor("win/steps");
    // Level 7 is the second level of the second city of five. The blank in front stands where
    // level 20 shows its country.
    EXPECT_EQ(game.Text("win/steps"), " 2/5");
    // Comparing the whole list also catches an event that is sent twice, or one that names level 8
    // instead of the level won.
    EXPECT_EQ(game.Service<platform::SimulatedPush>().Events().Named("LevelCompletion"),
              (std::vector<platform::PushValues>{{{"level", 7}}}));

    game.Tap("win/next");
    game.WaitUntilGone("sky");
    EXPECT_EQ(game.Books().levelInPlay, 8);
    EXPECT_EQ(game.Player().GetHeartValue(), game.Books().balances.hearts);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Calls(rpc::kGetLevelGift), 1);
}

TEST_P(WinPopup, AReplayOffersNeitherCoinsNorAGift) {
    // With eight levels done, level 5 is a replay. It is a multiple of five, so a first completion
    // would have offered coins.
    game.Backend().Seed([](backend::Books& books) { books.levelsCompleted = 8; });
    game.ReturnAsGuest();
    ShowWin(5);
    // The absence of the claim button means something only once the popup has had time to bring
    // its buttons in.
    game.Wait(4s);
    EXPECT_FALSE(game.IsShown("win/claim"));
    EXPECT_TRUE(game.CanTap("win/next"));
    EXPECT_EQ(Calls(rpc::kGetLevelGift), 0);
}

TEST_P(WinPopup, TheRewardIsClaimedOnceHoweverFastTheTaps) {
    Win(10);
    game.Wait(4s);
    // The spot is looked up once, so that the later taps land there even after the button has
    // gone.
    const engine::Vec2 claim = game.PositionOf(game.Find("win/claim"));
    for (int tap = 0; tap < 3; ++tap) {
        game.TapAt(claim);
    }
    game.PressBack();
    // 300 coins plus one reward of 50. A second tap that counted would show 400.
    EXPECT_EQ(game.Text("win/coins"), "350");
    game.WaitUntilGone("sky");
    EXPECT_TRUE(game.IsIn(core::Scene::WorldMap));
    EXPECT_EQ(Calls(rpc::kUpdateBalance), 0);
    // Leaving for the map starts no level, so the callback stays silent.
    EXPECT_EQ(closes, 0);
}

TEST_P(WinPopup, AnUnwatchedVideoLeavesTheOfferStandingAndAWatchedOneDoublesItOnce) {
    // Level 25 is a multiple of five and the first such level at which claiming and doubling are
    // offered side by side.
    Win(25);
    game.Tap("win/double");
    // The label doubles while the video is offered and falls back to 50 when the offer is closed,
    // so it has to be read at both moments.
    EXPECT_EQ(game.Text("win/reward"), "+ 100");
    game.Tap("rewardedAd/close");
    game.Wait(3s);
    EXPECT_EQ(game.Text("win/reward"), "+ 50");

    game.Tap("win/double");
    game.Tap("rewardedAd/accept");
    game.WaitFor("win/next");
    // 300 coins plus the doubled reward of 100. The books stand 50 lower at this point, so counter
    // and books are compared with separate numbers.
    EXPECT_EQ(game.Text("win/coins"), "400");
    EXPECT_EQ(Calls(rpc::kUpdateBalance), 1);
    EXPECT_EQ(game.Books().balances.coins, 350);
}

TEST_P(WinPopup, APackBoughtFromItsCounterShowsOnIt) {
    Win(7);
    game.Tap("win/store");
    game.BuyPack("Silver");
    game.WaitUntilGone("waiting");
    // The pack adds 800 to the 300 coins. The waiting cover must be gone first, because the
    // purchase is answered later than the tap.
    EXPECT_EQ(game.Text("win/coins"), "1100");
}

TEST_P(WinPopup, TheVideoForGeniusPointsPaysThem) {
    // Level 32 is no multiple of five, so no coins are offered, and it is one of the map levels
    // with the offer of points.
    Win(32);
    game.Tap("win/earnPoints");
    game.Tap("rewardedAd/accept");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("win/earnPoints"));
    EXPECT_EQ(game.Books().balances.geniusPoints, 350);
    EXPECT_EQ(game.Books().rewardedVideosSeen, 1);
}

TEST_P(WinPopup, AVideoForGeniusPointsThatIsNotWatchedLeavesTheOfferStanding) {
    Win(32);
    auto& ads = game.Service<platform::SimulatedAds>();
    for (const bool displayFails : {false, true}) {
        SCOPED_TRACE(displayFails ? "not shown" : "closed early");
        ads.script.rewarded.displayFails = displayFails;
        game.Tap("win/earnPoints");
        // A video that fails to show leaves nothing to abandon, so just the other round has to
        // close one.
        if (!displayFails) {
            game.AbandonVideo();
        }
        game.Wait(1s);
        EXPECT_TRUE(game.CanTap("win/earnPoints"));
    }
    // Without this reset the last video could not be shown either, and the points would never be
    // paid.
    ads.script.rewarded.displayFails = false;
    EXPECT_EQ(game.Books().balances.geniusPoints, 0);

    game.Tap("win/earnPoints");
    game.WatchVideo();
    EXPECT_FALSE(game.IsShown("win/earnPoints"));
    EXPECT_EQ(game.Books().balances.geniusPoints, 350);
}

TEST_P(WinPopup, AListedLevelIsFollowedByAnInterstitialUnlessAVideoWasWatched) {
    Win(13);
    game.PlayOnToNextLevel();
    EXPECT_EQ(game.Books().interstitialsSeen, 1);

    // The same session goes on, so the count of 1 from the first win must stay at 1. Level 53
    // offers points like 32 and 39, in steps of seven, which gives a video to watch before moving
    // on.
    ShowWin(53);
    game.Tap("win/earnPoints");
    game.Tap("rewardedAd/accept");
    game.PlayOnToNextLevel();
    EXPECT_EQ(game.Books().interstitialsSeen, 1);
}

TEST_P(WinPopup, AFailedStartLeavesTheNextButtonUsable) {
    Win(7);
    game.Backend().Fail(rpc::kStartLevel);
    game.Tap("win/next");
    game.Wait(1s);
    EXPECT_FALSE(game.IsOpen(PopupNames::WAITING_POUP));
    EXPECT_EQ(closes, 0);

    // The second tap is answered normally. One call of the callback in total shows that the failed
    // start did not report back.
    game.Backend().Heal();
    game.Tap("win/next");
    game.WaitUntilGone("sky");
    EXPECT_EQ(closes, 1);
}

TEST_P(WinPopup, AnAnswerThatComesAfterThePlayerGaveUpAndLeftOnlySetsTheHearts) {
    Win(7);
    // The held call keeps the start unanswered while the player leaves by the map button. Its
    // answer is let through after the popup has gone, when it may update the hearts but must not
    // report a new level.
    game.Backend().Hold(rpc::kStartLevel);
    game.Tap("win/next");
    game.Tap("win/map");
    game.WaitUntilGone("sky");
    game.Backend().Release();
    game.Wait(1s);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(game.Player().GetHeartValue(), game.Books().balances.hearts);
}

TEST_P(WinPopup, ACountrysLastLevelLeadsByPlaneIntoTheNextCountry) {
    Win(20);
    game.WaitFor("win/steps");
    EXPECT_EQ(game.Text("win/steps"), "USA 5/5");
    // Level 20 is a multiple of five, so the reward has to be claimed before the next button is
    // offered.
    game.Tap("win/claim");
    game.Tap("win/next");
    game.WaitFor("flight/arrival");
    EXPECT_EQ(game.Text("flight/country"), "USA!");

    // Forgetting the calls here, with the plane already arrived, makes the count below cover just
    // what follows the tap on the flight's button.
    game.Backend().ForgetCalls();
    game.Tap("flight/next");
    // Pressing back right after the tap must not lead to a second start or to the map.
    game.PressBack();
    game.WaitUntilGone("sky");
    game.Wait(1s);
    EXPECT_EQ(Calls(rpc::kStartLevel), 1);
    EXPECT_EQ(game.Books().levelInPlay, 21);
    EXPECT_EQ(closes, 1);
}

TEST_P(WinPopup, AFailedStartAfterTheFlightLeadsToTheMap) {
    Win(20);
    game.Backend().Fail(rpc::kStartLevel);
    // The win popup is gone once the plane has flown, so there is no next button to return to and
    // the map is the way out.
    game.PlayOnToNextLevel();
    game.WaitForScene(core::Scene::WorldMap);
    EXPECT_EQ(closes, 0);
}

TEST_P(WinPopup, AnUnansweredStartAfterTheFlightLeadsToTheMap) {
    Win(20);
    game.Backend().Hold(rpc::kStartLevel);
    game.PlayOnToNextLevel();
    // The map is reached while the start is still held, so the wait for it has an end. The answer
    // released afterwards must not report a level.
    game.WaitForScene(core::Scene::WorldMap);
    game.Backend().Release();
    game.Wait(1s);
    EXPECT_EQ(closes, 0);
}

TEST_P(WinPopup, TheWayToTheMapTakesThePlaneTooButStartsNoLevel) {
    Win(20);
    game.Backend().ForgetCalls();
    game.Tap("win/map");
    game.Tap("flight/next");
    game.WaitUntilGone("sky");
    EXPECT_TRUE(game.IsIn(core::Scene::WorldMap));
    EXPECT_EQ(Calls(rpc::kStartLevel), 0);
}

TEST_P(WinPopup, AGiftOfCoinsNeedsNoConfirmationAndIsCollectedOnce) {
    GiveGift(core::TypeCurrency::COIN_CURRENCY, 30);
    Win(7);
    game.WaitFor("gift");
    game.Wait(2s);
    EXPECT_EQ(game.Text("gift/amount"), "<sprite=0>30");
    // Two points for each of the twelve letters in ShowWin's words.
    EXPECT_EQ(game.Text("gift/points"), "<sprite=1>24");
    EXPECT_FALSE(game.IsShown("gift/cashSparkle"));

    const engine::Vec2 collect = game.PositionOf(game.Find("gift/collect"));
    game.TapAt(collect);
    // The second tap falls on the same spot after the gift was taken. Counted twice, it would make
    // 360 coins instead of 330.
    game.TapAt(collect);
    EXPECT_EQ(game.Text("win/coins"), "330");
    EXPECT_EQ(Calls(rpc::kConfirmCash), 0);
}

TEST_P(WinPopup, AGiftThatComesUnderTheFingerTakesNoTapUntilItHasOpenedNorLetsOneThrough) {
    GiveGift(core::TypeCurrency::COIN_CURRENCY, 30);
    Win(7);
    game.WaitFor("gift");
    const engine::Vec2 next = game.PositionOf(game.Find("win/next"));
    // A player who was reaching for the button taps on through the gift's entrance.
    for (int tap = 0; tap < 6; ++tap) {
        game.TapAt(next);
        game.Wait(0.04s);
    }

    EXPECT_TRUE(game.IsOpen(PopupNames::LEVEL_CONGRATULATION_GIFT));
    // A tap that passed through the gift would have started level 8, and one taken by the gift too
    // early would have made 330 coins.
    EXPECT_TRUE(game.IsShown("win"));
    EXPECT_EQ(game.Books().levelInPlay, 7);
    EXPECT_EQ(game.Text("win/coins"), "300");
    game.Tap("gift/collect");
    EXPECT_EQ(game.Text("win/coins"), "330");
}

TEST_P(WinPopup, TheGiftTakesNoCollectUntilItsBoxHasLetThePrizeOut) {
    GiveGift(core::TypeCurrency::COIN_CURRENCY, 30);
    Win(7);
    game.WaitFor("gift");
    game.Wait(0.3s);
    const engine::Vec2 collect = game.PositionOf(game.Find("gift/collect"));
    // A player who wants to move on taps Collect, and presses back, all through the box's opening.
    for (int tap = 0; tap < 8; ++tap) {
        game.TapAt(collect);
        game.PressBack();
        game.Wait(0.08s);
    }
    EXPECT_TRUE(game.IsOpen(PopupNames::LEVEL_CONGRATULATION_GIFT));
    EXPECT_EQ(game.Text("win/coins"), "300");
    EXPECT_EQ(game.Books().levelInPlay, 7);

    game.WaitUntil([this] { return game.CanTap("gift/collect"); }, "Collect to come alive");
    // Collect comes alive no earlier than the prize has grown to its full size.
    EXPECT_DOUBLE_EQ(game.Find("gift/amount").scale(), 1);
    game.Tap("gift/collect");
    game.WaitUntilGone("gift");
    EXPECT_EQ(game.Text("win/coins"), "330");
}

TEST_P(WinPopup, AGiftOfCashIsConfirmedFirstAndCountedWhenCollected) {
    GiveGift(core::TypeCurrency::REAL_CURRENCY, 250);
    // The scripted prize needs a card of the same amount in the books, or there would be nothing
    // to confirm.
    game.Backend().Seed([](backend::Books& books) { books.cashOnCards = {{.amount = 250}}; });
    Win(7);
    game.WaitFor("gift/amount");
    EXPECT_EQ(game.Text("gift/amount"), "<sprite=2>2.50");
    EXPECT_TRUE(game.IsShown("gift/cashSparkle"));
    // The books hold the cash as soon as the gift shows, while the player's counter stays at 0
    // until Collect.
    EXPECT_EQ(game.Books().balances.cash, 250);
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 0);

    game.Tap("gift/collect");
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 250);
}

TEST_P(WinPopup, AGiftOfCashDoesNotTakeBackWhatWasEarnedWhileItLayUnopened) {
    GiveGift(core::TypeCurrency::REAL_CURRENCY, 250);
    game.Backend().Seed([](backend::Books& books) { books.cashOnCards = {{.amount = 250}}; });
    Win(7);
    game.WaitFor("gift/amount");
    // The coins are earned between the confirmation and Collect. Taking over the balances of the
    // confirmation as they were would drop these 50 and leave 300.
    game.Player().ChangeCoins(50, core::TypeBalance::PER_LEVEL);
    game.Tap("gift/collect");
    game.Settle();
    EXPECT_EQ(game.Player().GetCoinsValue(), 350);
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 250);
}

TEST_P(WinPopup, AFailedDrawShowsNoPrizeAndTheNextGiftStartsAfresh) {
    game.Backend().Fail(rpc::kGetLevelGift);
    Win(7);
    game.WaitFor("gift/points");
    EXPECT_FALSE(game.IsShown("gift/prize"));
    // The panel is left open on purpose of the later check: the next gift must not come up with it
    // still showing.
    game.Tap("gift/info");
    game.WaitFor("gift/infoPanel");
    game.PlayOnToNextLevel();

    GiveGift(core::TypeCurrency::BOOSTER_WAND, 1);
    ShowWin(8);
    game.WaitFor("gift/prize");
    EXPECT_FALSE(game.IsShown("gift/infoPanel"));
}

// The gift belongs to the win that drew it: the ways on wait for the draw, and the gift opens over this popup.
TEST_P(WinPopup, TheWaysOnWaitForTheGiftWhichOpensOverItsOwnWin) {
    GiveGift(core::TypeCurrency::COIN_CURRENCY, 30);
    Win(7);
    game.WaitFor("win/next");
    const int hearts = game.Books().balances.hearts;
    // A quick player taps Next, and presses back, from the moment that it shows.
    for (int tap = 0; tap < 50 && !game.IsOpen(PopupNames::LEVEL_CONGRATULATION_GIFT); ++tap) {
        game.TapAt(game.PositionOf(game.Find("win/next")));
        game.PressBack();
        game.Wait(0.1s);
    }
    EXPECT_TRUE(game.IsOpen(PopupNames::LEVEL_CONGRATULATION_GIFT));
    EXPECT_TRUE(game.IsShown("win"));
    EXPECT_TRUE(game.IsIn(core::Scene::Level));
    EXPECT_EQ(game.Books().levelInPlay, 7);
    // Unchanged hearts show that none of the taps started a level behind the gift.
    EXPECT_EQ(game.Books().balances.hearts, hearts);

    game.Tap("gift/collect");
    game.Tap("win/next");
    game.WaitUntilGone("sky");
    EXPECT_EQ(game.Books().levelInPlay, 8);
}

TEST_P(WinPopup, AGiftAnsweredOnceThePlayerHasGoneOnIsCountedWithoutItsPopup) {
    game.Backend().Hold(rpc::kGetLevelGift);
    game.Backend().Seed([](backend::Books& books) { books.giftDue = true; });
    Win(7);
    // The draw must be on its way before the tap, or the test would not show an answer that comes
    // late.
    game.WaitUntil([&] { return game.Backend().HeldCount() == 1; });
    game.Tap("win/next");
    // The next level starts although the draw is still held, so the wait for a gift is limited.
    game.WaitUntilGone("sky");
    EXPECT_EQ(game.Books().levelInPlay, 8);

    const backend::Balances before = game.Books().balances;
    game.Backend().Release(rpc::kGetLevelGift);
    game.Wait(2s);
    EXPECT_FALSE(game.IsOpen(PopupNames::LEVEL_CONGRATULATION_GIFT));
    // The balances must differ first. Otherwise the comparison of counters and books would also
    // pass if no gift had been booked.
    EXPECT_NE(game.Books().balances, before);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

TEST_P(WinPopup, AGiftAnsweredAfterTheNextWinBeganItsDrawOpensOnlyForItsOwn) {
    game.Backend().Hold(rpc::kGetLevelGift);
    Win(7);
    game.WaitUntil([&] { return game.Backend().HeldCount() == 1; });
    game.Backend().Seed([](backend::Books& books) { books.giftDue = true; });
    core::LevelData later;
    // One word of nine letters gives 18 points, which tells this win's gift from the 24 points of
    // the first.
    later.words.emplace_back(std::vector<core::LetterModelData>(9));
    game.ShowWin(8, std::move(later));
    game.WaitUntil([&] { return game.Backend().HeldCount() == 2; });

    game.Backend().ReleaseOne();
    game.Wait(1s);
    EXPECT_FALSE(game.IsOpen(PopupNames::LEVEL_CONGRATULATION_GIFT));
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
    // The gift that was due went with the first answer, so another is made due before the second
    // draw is let through.
    game.Backend().Seed([](backend::Books& books) { books.giftDue = true; });
    game.Backend().ReleaseOne();
    game.WaitFor("gift/points");
    EXPECT_EQ(game.Text("gift/points"), "<sprite=1>18");
}

TEST_P(WinPopup, APlayerWhoLeavesAtOnceSeesTheGiftFirst) {
    GiveGift(core::TypeCurrency::HEART_CURRENCY, 2);
    Win(7);
    game.PressBack();
    game.WaitUntil([&] { return game.CanTap("gift/collect"); }, "the gift");
    EXPECT_TRUE(game.IsShown("win"));
    EXPECT_TRUE(game.IsIn(core::Scene::Level));
    game.Tap("gift/collect");
    // With the gift collected, the same press of back that was held up before now leads to the
    // map. The one draw counted below shows that leaving did not ask for another.
    game.PressBack();
    game.WaitForScene(core::Scene::WorldMap);
    game.WaitUntilGone("sky");
    EXPECT_EQ(Calls(rpc::kGetLevelGift), 1);
}

// GoogleTest runs the TEST_P bodies above just for an instantiated suite, so they depend on this
// line.
QUILLORY_AGAINST_BOTH_BACKENDS(WinPopup);

}  // namespace
