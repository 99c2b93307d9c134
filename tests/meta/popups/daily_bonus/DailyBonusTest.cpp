/*
 * Checks the daily bonus from the layout of its days to the claim, the reward box and the
 * balances. The main theme is that a prize is booked by the backend at the claim but reaches the
 * counters later, so another answer may bring it in first, and it must still be counted once.
 * Tests seed the number of days collected, claim the next day, hold or fail calls to force an
 * order of answers, and then compare the shown balances with the books.
 */
#include <gmock/gmock.h>

#include "meta/popups/daily_bonus/DailyRewards.h"
#include "meta/popups/gift/LevelCongratulationPopupController.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedPush.h"
#include "support/game/BothBackends.h"

namespace {

using core::PopupNames;
using testing::ElementsAre;
using testing::Pair;
namespace rpc = test::rpc;

// With day 1 collected and three cells, the unordered days 3, 1, 4, 2 give 1 collected, 2 current
// and 3 to come, while day 4 has no cell. Adding a day 0 to the same table makes the whole layout
// throw.
TEST(DailyRewardsTest, DaysBeyondTheCellsAreLeftOutAndADayBelowOneIsRefused) {
    dailyReward::ResponseRewards table;
    for (const int day : {3, 1, 4, 2}) {
        table.add_rewards()->set_key(day);
    }
    // Keyed by day, so the expectation does not depend on the order in which the days are laid
    // out.
    std::map<int, meta::DayState> states;
    for (const meta::DailyBonusItemModel& day : meta::LayOutDays(table, 1, 3)) {
        states[day.Day] = day.State;
    }
    using enum meta::DayState;
    EXPECT_THAT(states, ElementsAre(Pair(1, Collected), Pair(2, Current), Pair(3, ToCome)));

    table.add_rewards()->set_key(0);
    EXPECT_THROW(meta::LayOutDays(table, 1, 3), std::out_of_range);
}

class DailyBonusTest : public test::AgainstBothBackends {
protected:
    // The books are seeded before the login so that the game starts from them. The day on offer is
    // the one after the count: StartAfter(2) offers day 3.
    void StartAfter(int daysCollected) {
        game.Backend().Seed([daysCollected](backend::Books& books) { books.rewardDaysCollected = daysCollected; });
        game.LogInAsGuest();
        game.OpenDailyBonus();
    }

    // Waits for the box to go, because the shown balances are compared only after the prize has
    // been added to them.
    void Unwrap() {
        game.Tap("dailyReward/collect");
        game.WaitUntilGone("dailyReward");
    }

    test::GameDriver game{Against()};
};

TEST_P(DailyBonusTest, ARewardIsClaimedOnEachOfTwoDays) {
    StartAfter(2);
    EXPECT_TRUE(game.IsShown("day2/collected"));
    EXPECT_TRUE(game.IsShown("day3/today"));
    EXPECT_EQ(game.Text("dailyBonus/day3"), "DAY 3 100");
    game.Tap("dailyBonus/collect");
    game.WaitFor("dailyReward/amount");
    EXPECT_EQ(game.Text("dailyReward/amount"), "100");
    // The claim is answered, but the counter stays at 300 until the box is unwrapped; then the 100
    // coins of day 3 make it 400.
    EXPECT_EQ(game.Player().GetCoinsValue(), 300);
    Unwrap();
    EXPECT_EQ(game.Player().GetCoinsValue(), 400);

    // A day later the popup comes up on the way into the level, without the test opening it.
    game.SkipAhead(24h);
    game.StartLevel(1);
    game.WaitFor("dailyBonus/collect");
    EXPECT_TRUE(game.IsShown("day3/collected"));
    EXPECT_FALSE(game.IsShown("day3/today"));
    game.Tap("dailyBonus/collect");
    game.WaitFor("dailyReward/amount");
    EXPECT_EQ(game.Find<engine::Picture>("dailyReward/prizeIcon").Source(), "icons/gp.svg");
    Unwrap();

    EXPECT_EQ(game.Books().balances.geniusPoints, 250);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
    // The tag holds the last day claimed, while the attribution events keep both claims, in order.
    EXPECT_EQ(game.Service<platform::SimulatedPush>().Tags().at("DailyRewardLevel"), platform::PushValue(4));
    EXPECT_THAT(game.Service<platform::SimulatedAttribution>().Events().Named("af_accept_daily_bonus"),
                ElementsAre(ElementsAre(Pair("af_date_a", "3")), ElementsAre(Pair("af_date_a", "4"))));
}

TEST_P(DailyBonusTest, TheLastDayAddsItsPrizeAndItsDollarOnceAndTheSeriesBeginsAnew) {
    StartAfter(6);
    game.Tap("dailyBonus/collect");
    game.WaitFor("dailyReward");
    // Hides the box without a tap on its button: the prize has to reach the counters on this way
    // out too. Cash is counted in cents, so 100 is the dollar.
    game.Service<core::PopupManager>().HidePopup(PopupNames::DAILY_REWARD_CONFIRM_POPUP);
    EXPECT_EQ(game.Books().balances.cash, 100);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);

    // With the shown cash set to zero, a second hiding that paid again would leave 100 here
    // instead of 0.
    game.Player().SetRealMoneyValue(0);
    game.Service<core::PopupManager>().HidePopup(PopupNames::DAILY_REWARD_CONFIRM_POPUP);
    EXPECT_EQ(game.Player().GetRealMoneyValue(), 0);

    game.SkipAhead(24h);
    game.OpenDailyBonus();
    // Six days were seeded and the seventh claimed, so the next day is day 1 again, with nothing
    // marked as collected.
    EXPECT_TRUE(game.IsShown("day1/today"));
    EXPECT_FALSE(game.IsShown("dailyBonus/collected"));
}

TEST_P(DailyBonusTest, APrizeThatAnotherAnswerHasBroughtInIsNotAddedAgain) {
    StartAfter(6);
    game.Tap("dailyBonus/collect");
    game.WaitFor("dailyReward");
    // The prize is booked by now, so the answer to this change brings balances that already hold
    // it. Unwrapping must then add nothing.
    game.Player().ChangeCoins(25, core::TypeBalance::PER_LEVEL);
    Unwrap();
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

// A gift that is unwrapping keeps the reward's box shut, and a reading of the balances meanwhile brings its prize in.
TEST_P(DailyBonusTest, APrizeThatAReadingBringsInBeforeTheBoxOpensIsNotAddedAgain) {
    StartAfter(2);
    game.Backend().Hold(rpc::kCollectDailyReward);
    game.Tap("dailyBonus/collect");
    core::LevelData level;
    level.words.emplace_back(std::vector<core::LetterModelData>(3));
    game.Service<core::PopupManager>().ShowPopup(PopupNames::LEVEL_CONGRATULATION_GIFT,
                                                 std::make_shared<meta::LevelCongratulationPopupModel>(
                                                     core::TypeCurrency::COIN_CURRENCY, "50", std::move(level), 50));
    // The gift is up before the claim is answered.
    game.Settle();
    game.Backend().Heal();
    game.Settle();
    // Guards the premise: if the box were already up, the reading below would not come before it.
    ASSERT_FALSE(game.IsShown("dailyReward"));
    game.Player().ReadBalances();
    game.Settle();
    // The reading alone has taken the counter from 300 to 400 while the box is still waiting, and
    // unwrapping has to leave it there.
    EXPECT_EQ(game.Player().GetCoinsValue(), 400);

    game.WaitFor("dailyReward/amount");
    Unwrap();
    EXPECT_EQ(game.Player().GetCoinsValue(), 400);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

class DailyBonusAndCharge : public test::AgainstBothBackends {};

// A light bulb's coins are charged before the claim and answered after it, booked before or after it: the charge's
// answer may hold the prize or not.
TEST_P(DailyBonusAndCharge, APrizeClaimedWhileTheChargeIsOutIsCountedOnce) {
    for (const bool bookedBeforeTheClaim : {false, true}) {
        SCOPED_TRACE(bookedBeforeTheClaim ? "booked before the claim" : "booked after the claim");
        // A new game for each order of booking, so that the second pass does not inherit the first
        // one's books.
        test::GameDriver game(Against());
        game.Backend().Seed([](backend::Books& books) {
            books.balances.coins = 600;
            books.balances.lightBulbs = 0;
        });
        game.ReturnToLevel(6);
        // Makes day 3, worth 100 coins, claimable in the game that is already running.
        game.Backend().Seed([](backend::Books& books) {
            books.rewardCollectedToday = false;
            books.rewardDaysCollected = 2;
        });
        game.TapLightBulbWithItsChargeHeld(bookedBeforeTheClaim);
        game.OpenDailyBonus();
        game.Tap("dailyBonus/collect");
        game.WaitFor("dailyReward/amount");
        // The charge is answered between the claim and the unwrapping, when its balances can
        // disagree with what the counters expect.
        game.Backend().Release(rpc::kUpdateBalance);
        game.Wait(1s);
        game.Tap("dailyReward/collect");
        game.WaitUntilGone("dailyReward");
        game.Wait(1s);

        // 600 coins, less 50 for the light bulb, plus the prize of 100, is 650. A prize counted
        // twice would show 750.
        EXPECT_EQ(game.Books().balances.coins, 600 - 50 + 100);
        EXPECT_EQ(game.ShownBalances(), game.Books().balances);
    }
}

TEST_P(DailyBonusTest, AFailedClaimCanBeRepeated) {
    StartAfter(1);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kCollectDailyReward);
    game.Tap("dailyBonus/collect");
    game.Settle();
    // A failed claim must not leave the popup locked.
    EXPECT_TRUE(game.CanTap("dailyBonus/close"));

    game.Backend().Heal();
    game.Tap("dailyBonus/collect");
    Unwrap();
    EXPECT_EQ(game.Player().GetHeartValue(), 13);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

TEST_P(DailyBonusTest, AnUnansweredClaimCanBeLeftAndItsLateAnswerStillPays) {
    StartAfter(0);
    game.Backend().Hold(rpc::kCollectDailyReward);
    game.Tap("dailyBonus/collect");
    game.Wait(1s);
    // The button is blocked while the claim is out, which keeps the call count at 1 below.
    EXPECT_FALSE(game.CanTap("dailyBonus/collect"));
    game.Tap("dailyBonus/close");
    game.WaitUntilGone("dailyBonus");

    game.Backend().Heal();
    // The late answer raises the reward box although the daily bonus was closed, and the 50 coins
    // of day 1 turn 300 into 350.
    Unwrap();
    EXPECT_EQ(game.Player().GetCoinsValue(), 350);
    EXPECT_EQ(game.Backend().CallCount(rpc::kCollectDailyReward), 1);
}

// A claim left unanswered, answered once a social account has come in: the prize is the guest's, booked in the guest's
// books, and the account now in is shown nothing of it.
TEST_P(DailyBonusTest, AClaimAnsweredAfterAnotherLoginShowsItsPrizeToNoOtherAccount) {
    StartAfter(0);
    // Taken before the login, since the player's id changes with the account and the guest's books
    // are looked up by it later.
    const int guest = game.Player().GetUserId();
    const int coinsBefore = game.Books().balances.coins;
    game.Backend().Hold(rpc::kCollectDailyReward);
    game.Tap("dailyBonus/collect");
    game.Wait(1s);
    game.Tap("dailyBonus/close");
    game.WaitUntilGone("dailyBonus");
    const int social = game.LogInToASocialAccountWithProgress();
    ASSERT_NE(social, guest);

    game.Backend().Heal();
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("dailyReward")) << "The guest's prize is offered to the social account";
    // Compared here while the merge question is open, and again after it is answered and the map
    // is back, since the prize could leak in at either point.
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(social).balances);
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");
    game.FindWayToMap();
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(social).balances);
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.coins, coinsBefore + 50);
    EXPECT_EQ(game.Backend().BooksOf(guest).rewardDaysCollected, 1);
    EXPECT_EQ(game.Backend().BooksOf(social).rewardDaysCollected, 0);
}

// A TEST_P suite runs nothing until it is instantiated, so a new fixture needs its own line here.
QUILLORY_AGAINST_BOTH_BACKENDS(DailyBonusTest);
QUILLORY_AGAINST_BOTH_BACKENDS(DailyBonusAndCharge);

}  // namespace
