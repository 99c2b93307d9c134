/*
 * Works the bars around the world map: piggy bank, offerwall, invitations, store and settings. The
 * fixture brings a guest to the map with 3 levels completed, 100 coins and 45 more in the piggy
 * bank, and the expected sums build on these. What the offerwall holds is turned into coins when
 * the map scene starts, so those tests complete an offer first and load the map afterwards. Single
 * backend calls are failed or held by name to stop a payment halfway, then healed to see that it
 * is completed.
 */
#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
namespace rpc = test::rpc;

struct MapBars : testing::Test {
    MapBars() {
        game.Backend().Seed([](backend::Books& books) {
            books.levelsCompleted = 3;
            books.balances.coins = 100;
            books.balances.piggyBank = 45;
        });
        game.LogInAsGuest();
        game.WaitForMap();
        // The first video and the first offers take a moment to load.
        game.Wait(3s);
    }

    // What the offerwall holds afterwards.
    int CompleteOffer(const std::string& offer) {
        game.Tap("mapBottomBar/offers");
        game.Tap(offer + "/complete");
        game.Wait(3s);
        // The offer needs the wait above to pay out before its balance is read. A text that does
        // not begin with a number would make std::stoi throw and fail the test here.
        const int balance = std::stoi(game.Text("offerwall/balance"));
        game.Tap("offerwall/close");
        return balance;
    }

    // The map asks the offerwall for what it holds whenever it starts.
    void VisitMap() {
        game.Service<engine::SceneManager>().LoadScene(core::Scene::WorldMap);
        game.Wait(3s);
    }

    // The three seconds cover the video and the backend call that empties the piggy bank after it,
    // so callers can check the coins at once.
    void WatchPiggyBankVideo() {
        game.Tap("piggyBank");
        game.Tap("rewardedAd/accept");
        game.Wait(3s);
    }

    test::GameDriver game;
};

TEST_F(MapBars, ThePiggyBankPaysForAVideoThatIsWatchedToItsEnd) {
    game.Tap("piggyBank");
    // Closing the video early earns nothing, and the 45 coins stay where they are.
    game.Tap("rewardedAd/close");
    game.Wait(3s);
    EXPECT_EQ(game.Text("pendingCoins"), "45");

    WatchPiggyBankVideo();

    EXPECT_EQ(game.Text("pendingCoins"), "0");
    // The 100 coins of the fixture and the 45 from the piggy bank.
    EXPECT_EQ(game.Text("mapTopBar/coins"), "145");
    EXPECT_EQ(game.Books().balances.coins, 145);
    EXPECT_EQ(game.Books().rewardedVideosSeen, 1);
    // Counted over the whole test, so it also shows that the video closed early sent no such call.
    EXPECT_EQ(game.Backend().CallCount(rpc::kSmashPiggyBank), 1);
}

TEST_F(MapBars, ThePiggyBankKeepsItsCoinsWhenACallFails) {
    game.TolerateFailedCalls();
    // This call comes before the video, so its failure has to keep the video from opening.
    game.Backend().Fail(rpc::kCheckPiggyBank);
    game.Tap("piggyBank");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("rewardedAd"));

    // Healing first lets the check pass, so that the failure now strikes after the video has been
    // watched. The coins must still be there for a later video to pay.
    game.Backend().Heal();
    game.Backend().Fail(rpc::kSmashPiggyBank);
    WatchPiggyBankVideo();
    EXPECT_EQ(game.Text("pendingCoins"), "45");

    game.Backend().Heal();
    WatchPiggyBankVideo();
    EXPECT_EQ(game.Text("mapTopBar/coins"), "145");
}

TEST_F(MapBars, AGuestIsAskedToLogInBeforeInvitingAndOnlyOnce) {
    game.Tap("invite");
    game.WaitFor("loginRequest");
    EXPECT_FALSE(game.IsShown("invitationSheet"));
    game.Tap("loginRequest/logIn");
    game.Tap("loginSheet/accept");
    // The invitation follows the login by itself, without a second tap on the invite button.
    game.Tap("invitationSheet/cancel");
    game.WaitUntilGone("loginRequest");

    game.Tap("invite");

    game.WaitFor("invitationSheet");
    EXPECT_TRUE(game.Shows("Join me in the Quillory for free and try to beat my score!!!"));
    EXPECT_FALSE(game.IsShown("loginRequest"));
}

// The cards behind the request were built for the guest, and would offer the guest's levels to the account that came
// in.
TEST_F(MapBars, ALoginIntoAnotherAccountAtTheRequestBuildsTheMapAgainForIt) {
    const std::string token = game.Service<platform::SimulatedSocialLogin>().AccessToken();
    // Seeds the account that the simulated login will enter, so that it meets existing progress.
    // With 30 levels completed its next level is 31, far out of the reach of the guest's 3.
    game.Backend().Seed({backend::Identity::Kind::Social, token}, [](auto& books) { books.levelsCompleted = 30; });
    game.Tap("invite");
    game.Tap("loginRequest/logIn");
    game.Tap("loginSheet/accept");
    game.Tap("invitationSheet/cancel");

    game.OpenCityOf(31);

    EXPECT_TRUE(game.CanTap("worldMap/level31"));
}

TEST_F(MapBars, WhatTheOfferwallPaysHasBecomeCoinsWhenTheMapNextStarts) {
    game.Tap("mapBottomBar/offers");
    game.Tap("offerwall/complete");
    game.Wait(3s);
    const int earned = std::stoi(game.Text("offerwall/balance"));
    // With nothing earned, the sums below would hold even if no coins had been moved.
    ASSERT_GT(earned, 0);
    game.Tap("offerwall/close");

    game.Service<engine::SceneManager>().LoadScene(core::Scene::WorldMap);
    game.Wait(3s);

    EXPECT_EQ(game.Books().balances.coins, 100 + earned);
    EXPECT_EQ(game.Text("mapTopBar/coins"), std::to_string(100 + earned));
}

// Once the offerwall has given up its currency, the coins are owed until the backend has booked them.
TEST_F(MapBars, CoinsFromTheOfferwallWhoseCreditFailsArriveAfterAQuit) {
    game.TolerateFailedCalls();
    const int earned = CompleteOffer("survey");
    game.Backend().Fail(rpc::kUpdateBalance);
    // Loading the map empties the offerwall and sends the credit that fails, so neither the books
    // nor the bar may show more than the first 100.
    VisitMap();
    EXPECT_EQ(game.Books().balances.coins, 100);
    EXPECT_EQ(game.Text("mapTopBar/coins"), "100");

    // The debt has to survive the end of the session. The backend is healed before the guest
    // returns, so the credit sent then can succeed.
    game.Quit();
    game.Backend().Heal();
    game.ReturnAsGuest();
    game.Settle();
    EXPECT_EQ(game.Books().balances.coins, 100 + earned);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

TEST_F(MapBars, AnUnansweredCreditOfOfferwallCoinsHoldsUpNoLaterOneAndIsNotSentTwice) {
    game.Backend().Hold(rpc::kUpdateBalance);
    const int first = CompleteOffer("survey");
    VisitMap();
    const int second = CompleteOffer("quiz");
    VisitMap();
    // One visit more than there are offers: a credit that is still waiting must not be sent again,
    // so the count stays at one for each offer.
    VisitMap();
    EXPECT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 2);

    game.Backend().Heal();
    game.Settle();
    EXPECT_EQ(game.Books().balances.coins, 100 + first + second);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

TEST_F(MapBars, TheCoinsLeadToTheStoreAndLeavingThatToFreeCoins) {
    game.Tap("mapTopBar/coins");
    game.Wait(1s);
    EXPECT_TRUE(game.IsOpen(PopupNames::IN_APPS_POUP));

    // The free coins appear on leaving the store, with no further tap.
    game.PressBack();

    game.WaitUntil([&] { return game.IsOpen(PopupNames::FREE_COINS_POPUP); });
}

TEST_F(MapBars, TheSettingsCloseInThreeWaysAndThenFlipASwitchOnce) {
    const engine::Action ways[] = {[&] { game.PressBack(); }, [&] { game.TapAt({0, -4}); },
                                   [&] { game.TapAt({0, -4}); }, [&] { game.Tap("mapSettings/close"); }};
    for (const engine::Action& close : ways) {
        game.Tap("mapTopBar/settings");
        game.Wait(1s);
        ASSERT_TRUE(game.IsOpen(PopupNames::SETTINGS_POPUP));
        close();
        // Checked without a wait: the popup has to count as closed as soon as it is told to close.
        ASSERT_FALSE(game.IsOpen(PopupNames::SETTINGS_POPUP));
    }

    game.Tap("mapTopBar/settings");
    game.Tap("music/switch");
    game.Wait(2s);

    // The number shown is that of the levels completed, not of the next one to play.
    EXPECT_EQ(game.Text("mapSettings/level"), "Level 3");
    EXPECT_EQ(game.Text("mapSettings/userId"), fmt::format("ID:{}", game.Backend().PlayerId()));
    // The choice is held both by the music manager and by the player's settings, and both must
    // have changed. Sounds have a switch of their own and stay on.
    EXPECT_FALSE(game.Service<core::MusicManager>().IsMusicOn() || game.Player().GetSettings().isOnMusic);
    EXPECT_TRUE(game.Service<core::MusicManager>().IsSoundsOn());
    game.Tap("mapSettings/offers");
    game.WaitFor("offerwall");
}

TEST_F(MapBars, AMergeFromTheSettingsEndsOnTheMapOfTheProgressThatIsKept) {
    game.TolerateFailedCalls();
    const std::string token = game.Service<platform::SimulatedSocialLogin>().AccessToken();
    game.Backend().Seed({backend::Identity::Kind::Social, token}, [](auto& books) { books.levelsCompleted = 30; });
    game.SkipAhead(24h);
    game.Tap("mapTopBar/settings");

    game.Backend().Fail(rpc::kLogin);
    game.Tap("mapSettings/social");
    game.Tap("loginSheet/accept");
    game.Wait(2s);
    // A failed login leaves the guest in place with the 3 levels of the fixture.
    EXPECT_EQ(game.Player().GetLevel(), 3);

    game.Backend().Heal();
    game.Tap("mapSettings/social");
    game.Tap("loginSheet/accept");
    // Refusing the merge keeps the social account's progress, which is why level 31 can be started
    // below.
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");

    game.StartLevel(31);
}

}  // namespace
