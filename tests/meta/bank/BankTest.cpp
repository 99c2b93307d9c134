/*
 * Goes into the bank by its doors on the map, claims daily rewards, buys, cashes out and changes
 * accounts, and compares the screen with the books of the simulated backend. The fixture's guest
 * has six days collected, so day 7 is on offer when a test begins. Calls that are held or made to
 * fail, and healed later, produce the late, missing and failed answers. Tests that move on to
 * another login's map place the bank doors again before they tap one.
 */
#include <gmock/gmock.h>

#include "core/signals/Signals.h"
#include "platform/simulated/SimulatedAds.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using testing::ElementsAre;
namespace rpc = test::rpc;

class BankTest : public testing::Test {
protected:
    // The books are seeded before the login, so the first progress the game hears already has the
    // six days. Both listeners are in place before a test opens the bank, so controlsHidden holds
    // the hiding and showing of the controls in order from the first signal on.
    BankTest() {
        game.Backend().Seed([](backend::Books& books) { books.rewardDaysCollected = 6; });
        game.LogInAsGuest();
        game.PlaceBankDoors();
        auto& signals = game.Service<engine::SceneManager>().SceneServices().Signals();
        signals.Subscribe<core::ChangeGameScreenSignal>(
            listening, [this](const auto& signal) { controlsHidden.push_back(signal.HideAllControls); });
        signals.Subscribe<core::BlockScrollingMap>(
            listening, [this](const auto& signal) { isMapBlocked = signal.isBlockScrolling; });
    }

    // Waits for the bank to be gone, so that the next tap or check meets the map behind it.
    void Leave() {
        game.Tap("bank/close");
        game.WaitUntilGone("bank");
    }

    std::vector<bool> controlsHidden;
    bool isMapBlocked = false;
    test::GameDriver game;
    // As the last member it is destroyed first, so the listeners end before the game and before
    // the fields they write to.
    engine::Lifetime listening;
};

TEST_F(BankTest, OneTabIsShownAtATimeAndTheWayOutOffersFreeCoins) {
    game.Tap("bankOffers");
    // The bank was opened on the offers tab, which comes last here, so each tap in the loop below
    // lands on a tab that is not yet chosen.
    const std::vector<std::string> tabs{"coins", "daily", "cashOut", "offers"};
    for (const std::string& chosen : tabs) {
        game.Tap("bank/" + chosen + "Tab");
        for (const std::string& tab : tabs) {
            SCOPED_TRACE(chosen + " chosen, " + tab + " looked at");
            EXPECT_EQ(game.IsShown(tab + "Panel"), tab == chosen);
            EXPECT_EQ(game.CanTap(tab + "Tab"), tab != chosen);
            EXPECT_EQ(game.Find(tab + "Tab").Scale() > 1, tab == chosen);
        }
    }
    EXPECT_FALSE(game.Service<platform::SimulatedAds>().IsBannerShown());
    game.Tap("offersPanel/offers");
    game.Tap("offerwall/close");

    Leave();
    EXPECT_TRUE(game.IsShown("freeCoins"));
    EXPECT_TRUE(game.Service<platform::SimulatedAds>().IsBannerShown());
    // One hiding and one showing for the whole visit: changing tabs and opening the offerwall from
    // inside the bank add no signal.
    EXPECT_THAT(controlsHidden, ElementsAre(true, false));
    EXPECT_FALSE(isMapBlocked);
}

TEST_F(BankTest, APayoutThatHidesTheBankGivesTheScreenBack) {
    game.Tap("bankCashOut");
    game.Tap("cashOutPanel/cashOut");
    game.EnterAmount("250");
    // The bank goes away by itself after the payout, without a tap on its close button, and the
    // same two signals are still due.
    game.WaitUntilGone("bank");
    EXPECT_THAT(controlsHidden, ElementsAre(true, false));
    EXPECT_FALSE(isMapBlocked);
}

TEST_F(BankTest, APackFromTheCoinsTabIsVerifiedAndBooked) {
    game.Tap("bankCoins");
    game.Tap("bank/Silver/buy");
    game.Tap("purchaseSheet/accept");
    game.WaitUntilGone("waiting");
    EXPECT_EQ(game.Books().balances.coins, 1100);
    EXPECT_EQ(game.Text("bank/balance"), "1100");
}

TEST_F(BankTest, TheDaysRewardIsClaimedOnceWithItsDollar) {
    // With the answer held back, the button can be seen refusing a second tap while the claim is
    // under way.
    game.Backend().Hold(rpc::kCollectDailyReward);
    game.Tap("bankDaily");
    game.Tap("bank/day7/collect");
    EXPECT_FALSE(game.CanTap("bank/day7/collect"));
    game.Backend().Heal();
    game.WaitFor("bank/day7/collected");
    // Cash is kept in cents, so this is one dollar.
    EXPECT_EQ(game.Books().balances.cash, 100);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);

    Leave();
    // After a claim the way out makes no offer of free coins, whereas a visit that took nothing
    // ends with one.
    EXPECT_FALSE(game.IsShown("freeCoins"));
    // With seven days collected, the next day starts the round again at day 1.
    game.SkipAhead(24h);
    game.Tap("bankDaily");
    game.Tap("bank/day1/collect");
    // Leaves straight after the tap, so the claim has to show as collected on the next visit even
    // though the bank was closed meanwhile.
    Leave();
    game.Tap("bankDaily");
    game.WaitFor("bank/day1/collected");
    EXPECT_FALSE(game.IsShown("bank/collect"));
    // Day 7 leaves the guest with 600 coins, as AFailedClaimCanBeRepeated shows, and day 1 adds
    // 50.
    EXPECT_EQ(game.Player().GetCoinsValue(), 650);
}

// The level screen asked for the progress before the claim; the bank's own asking fails.
TEST_F(BankTest, AClaimIsNewerThanTheProgressHeardBeforeIt) {
    game.OpenDailyBonus();
    game.Service<core::PopupManager>().HidePopup(PopupNames::DAILY_BONUS_POUP);
    game.TolerateFailedCalls();
    // From here on the bank has just the progress heard earlier, with six days, and the answer to
    // its own claim. Going by the older of the two would offer day 7 again.
    game.Backend().Fail(rpc::kGetDailyProgress);
    game.Tap("bankDaily");
    game.Tap("bank/day7/collect");
    game.WaitFor("bank/day7/collected");
    Leave();

    game.Tap("bankDaily");
    game.WaitFor("bank/day7/collected");
    EXPECT_TRUE(game.IsShown("bank/day7/collected"));
    EXPECT_FALSE(game.IsShown("bank/day7/collect"));
    EXPECT_FALSE(game.IsShown("bank/day1/collect"));
    EXPECT_EQ(game.Backend().CallCount(rpc::kCollectDailyReward), 1);
}

// The guest leaves the bank with the day's claim unanswered, and logs in to a social account: the claim's late answer
// is booked in the guest's books, and the account now in is shown nothing of it.
TEST_F(BankTest, AClaimAnsweredAfterAnotherLoginShowsItsPrizeToNoOtherAccount) {
    const int guest = game.Player().GetUserId();
    game.Backend().Hold(rpc::kCollectDailyReward);
    game.Tap("bankDaily");
    game.Tap("bank/day7/collect");
    game.Wait(1s);
    Leave();
    const int social = game.LogInToASocialAccountWithProgress();
    ASSERT_NE(social, guest);

    game.Backend().Heal();
    game.Wait(2s);
    // Compared here while the question of the merge is still open, and again on the social
    // account's map, since the late prize could surface at either point.
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(social).balances);
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");
    game.FindWayToMap();
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(social).balances);
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.cash, 100);
    EXPECT_EQ(game.Backend().BooksOf(guest).rewardDaysCollected, 7);
    EXPECT_EQ(game.Backend().BooksOf(social).balances.cash, 0);
}

// The guest goes into a social account and back by the merge's exit, and opens the bank before any new answer: the
// day is the guest's own, as the progress heard before the social login had it.
TEST_F(BankTest, AnAccountThatComesBackFindsItsOwnDayAtOnce) {
    const int guest = game.Player().GetUserId();
    game.OpenDailyBonus();
    game.Service<core::PopupManager>().HidePopup(PopupNames::DAILY_BONUS_POUP);
    // Lets the guest's progress arrive before the account changes; the day found later rests on
    // it.
    game.Settle();
    game.LogInToASocialAccountWithProgress();
    game.Backend().Hold(rpc::kGetDailyProgress);
    // Closing the merge leads back to the guest, while "merge/no" in the other tests stays with
    // the social account.
    game.Tap("merge/close");
    // Both conditions are needed: the right user alone does not say that the map has been loaded
    // for them.
    game.WaitUntil([&] { return game.Player().GetUserId() == guest && game.IsIn(core::Scene::WorldMap); },
                   "the guest's map");
    game.PlaceBankDoors();
    game.Tap("bankDaily");
    game.WaitFor("bank/day7/collect");
    EXPECT_FALSE(game.IsShown("bank/day1/collect"));
    game.Tap("bank/day7/collect");
    game.WaitFor("bank/day7/collected");
    EXPECT_EQ(game.Backend().BooksOf(guest).rewardDaysCollected, 7);
}

// The social account, which the guest's progress says nothing of, is not offered the guest's day.
TEST_F(BankTest, AnotherAccountIsNotShownTheDayOfTheAccountBefore) {
    game.OpenDailyBonus();
    game.Service<core::PopupManager>().HidePopup(PopupNames::DAILY_BONUS_POUP);
    game.Settle();
    const int social = game.LogInToASocialAccountWithProgress();
    game.Backend().Hold(rpc::kGetDailyProgress);
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");
    game.FindWayToMap();
    ASSERT_EQ(game.Player().GetUserId(), social);
    game.PlaceBankDoors();
    game.Tap("bankDaily");
    // Waits until the days are drawn, since a check for a missing button would pass on an empty
    // panel too.
    game.WaitFor("bank/day1");
    EXPECT_FALSE(game.IsShown("bank/day7/collect"));
}

TEST_F(BankTest, AFailedClaimCanBeRepeated) {
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kCollectDailyReward);
    game.Tap("bankDaily");
    game.Tap("bank/day7/collect");
    // The failure has to arrive before the second tap, because a claim under way keeps the button
    // disabled.
    game.Settle();
    game.Backend().Heal();
    game.Tap("bank/day7/collect");
    game.WaitFor("bank/day7/collected");
    EXPECT_EQ(game.Player().GetCoinsValue(), 600);
}

TEST_F(BankTest, TheCashOutTabLeadsToBothRoadsEvenIfTheRewardsCannotBeLoaded) {
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kGetDailyRewards);
    game.Tap("bankCashOut");
    for (const auto& [button, popup] : {std::pair("cashOutPanel/convert", PopupNames::CHOOSE_PAYMENT_GP_POPUP),
                                        std::pair("cashOutPanel/cashOut", PopupNames::CASH_BALANCE_POPUP)}) {
        game.Tap(button);
        game.Wait(1s);
        EXPECT_TRUE(game.IsOpen(popup));
        // Each popup is closed with the back key, which must leave the bank open for the next
        // button.
        game.PressBack();
        game.Wait(1s);
    }
}

}  // namespace
