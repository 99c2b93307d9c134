/*
 * Runs the player controller against a simulated backend and compares what it shows with the
 * backend's books. A test seeds the books, logs in, hands the profile to the player, and then
 * makes calls whose answers it can fail, hold or release in an order of its choice. Settle lets
 * the calls run to their end before the comparison. Shown gathers the player's counters into the
 * same struct as the books, so that one comparison covers all the balances.
 */
#include <gmock/gmock.h>

#include "core/gateway/GatewayFixture.h"
#include "core/player/BookedPrizes.h"
#include "core/player/PlayerController.h"
#include "platform/simulated/SimulatedPush.h"

namespace core {
namespace {

namespace rpc = backend::rpc;
using platform::PushValues;
using testing::ElementsAre;
using testing::IsEmpty;

// All eight values differ, so a field filled from the wrong balance shows up in the comparison.
constexpr backend::Balances kBalances{.cash = 500,
                                      .coins = 120,
                                      .hearts = 12,
                                      .geniusPoints = 70,
                                      .lightBulbs = 4,
                                      .targets = 5,
                                      .wands = 6,
                                      .piggyBank = 30};

struct Player : test::GatewayFixture {
    // The books are seeded before the login, so that the profile already carries them. The player
    // is not given the profile here: the caller chooses between SetProfileData,
    // UpdateAfterMergeBalance and leaving it out.
    auth::Profile LogInWithProgress() {
        server.Seed([](backend::Books& books) {
            books.balances = kBalances;
            books.levelsCompleted = 4;
            books.adsDisabled = true;
            books.interstitialsSeen = 2;
            books.rewardedVideosSeen = 3;
        });
        return LogIn();
    }

    backend::Balances Shown() const {
        return {.cash = player.GetRealMoneyValue(),
                .coins = player.GetCoinsValue(),
                .hearts = player.GetHeartValue(),
                .geniusPoints = player.GetGPValue(),
                .lightBulbs = player.GetBalanceBoosterLightBulb(),
                .targets = player.GetBalanceBoosterTarget(),
                .wands = player.GetBalanceBoosterWand(),
                .piggyBank = player.GetPendingCoins()};
    }

    // Both credits are booked at once, and their answers wait.
    void CreditTwiceWithTheAnswersHeld() {
        // The backend books the credits and only the answers are held, so the books are ahead of
        // what the player has heard.
        server.HoldAnswer(rpc::kUpdateBalance);
        player.ChangeCoins(50, TypeBalance::PER_LEVEL);
        player.ChangeGP(8, TypeBalance::PER_LEVEL);
        // Both answers must be waiting before a test releases one by its index.
        test::RunEventsUntil([this] { return server.HeldCount(rpc::kUpdateBalance) == 2; }, "both credits");
    }

    platform::SimulatedPush push;
    engine::Preferences preferences{folder.Path()};
    // Declared after push and the preferences, which it takes, and before the model, which is a
    // reference into it.
    PlayerController player{client, push, preferences};
    const IReadOnlyPlayerModel& model = player.GetPlayerModel();
};

TEST_F(Player, ALoginFillsAllButTheAdCountersAndReportsNoCash) {
    EXPECT_EQ(Shown(), backend::Balances());
    EXPECT_EQ(player.GetLevel(), 1);
    EXPECT_EQ(player.GetMaxCountHearts(), 10);

    player.SetProfileData(LogInWithProgress());
    Settle();

    EXPECT_EQ(Shown(), kBalances);
    EXPECT_EQ(player.GetLevel(), 4);
    EXPECT_EQ(player.GetMaxGameLevel(), 4);
    // The current level is the one after the last completed: 4 + 1.
    EXPECT_EQ(player.GetCurrentLevel(), 5);
    EXPECT_EQ(player.GetUserId(), server.PlayerId());
    EXPECT_GT(player.GetLimitPendingCoins(), 0);
    EXPECT_TRUE(player.GetIsAdDisable());
    // The books hold 2 and 3 ads seen, but a plain login leaves the counters at zero. The cash
    // rises from 0 to 500 without an event, too.
    EXPECT_EQ(model.TotalAdsSeen().Value(), 0);
    EXPECT_THAT(push.Events().Names(), IsEmpty());
}

TEST_F(Player, AMergeTakesTheAdCountersAndReportsTheCashButKeepsTheFlagAndTheHighestLevel) {
    player.UpdateAfterMergeBalance(LogInWithProgress());
    Settle();

    EXPECT_EQ(Shown(), kBalances);
    EXPECT_EQ(player.GetMapLevel(), 4);
    // The map level becomes 4 while the highest level stays where it was, and the ad flag of the
    // books is not taken over either.
    EXPECT_EQ(player.GetMaxGameLevel(), 0);
    EXPECT_FALSE(player.GetIsAdDisable());
    EXPECT_EQ(model.TotalInterstitialAdsSeen().Value(), 2);
    EXPECT_EQ(model.TotalRewardedAdsSeen().Value(), 3);
    EXPECT_EQ(model.TotalAdsSeen().Value(), 5);
    EXPECT_THAT(push.Events().Names(), ElementsAre("CashEvent"));
}

TEST_F(Player, TheHighestLevelNeverGoesDown) {
    // This raises the highest level to 9 as well. The 7 then lowers the map level alone, and the 8
    // is below 9 and changes nothing.
    player.SetMapLevel(9);
    player.SetMapLevel(7);
    player.SetMaxGameLevel(8);
    EXPECT_EQ(player.GetMapLevel(), 7);
    EXPECT_EQ(player.GetMaxGameLevel(), 9);
}

TEST_F(Player, ACreditShowsAtOnceAndItsAnswerOverwritesEveryBalance) {
    // The profile is left out on purpose, so the player starts from zero and the first answer
    // brings all the other balances.
    LogInWithProgress();
    std::vector<int> coins;
    model.Coins().Subscribe(life, [&](int value) { coins.push_back(value); });

    player.ChangeCoins(50, TypeBalance::PER_LEVEL);
    Settle();
    player.ChangeGP(8, TypeBalance::PER_LEVEL);
    EXPECT_EQ(player.GetGPValue(), 78);
    Settle();
    player.ChangeHearts(1, TypeBalance::PER_LEVEL);
    EXPECT_EQ(player.GetHeartValue(), 13);
    Settle();

    // Subscribing delivers the current 0, the credit shows 50 at once, and the answer brings the
    // backend's 120 + 50 = 170. That same answer set the points to 70, which is why 8 more showed
    // 78 above.
    EXPECT_THAT(coins, ElementsAre(0, 50, 170));
    EXPECT_EQ(player.GetGPValue(), 78);
    EXPECT_EQ(player.GetHeartValue(), 13);
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
}

// An answer carries every balance as the backend held it then, so one that comes after a later call's is stale.
TEST_F(Player, CreditsAnsweredOutOfOrderLeaveTheBooksShown) {
    player.SetProfileData(LogInWithProgress());
    CreditTwiceWithTheAnswersHeld();

    // The later answer goes first. The earlier one, then at index 0, still lacks the 8 points and
    // must not bring them back down to 70.
    server.ReleaseOne(1);
    // The argument is the number of calls that are still held at this point; a plain Settle is
    // used once none is left.
    Settle(1);
    server.ReleaseOne(0);
    Settle();
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
}

// A reading made for one account is still out when another comes in: it holds back none of the new account's, and its
// late answer shows nothing of it.
TEST_F(Player, AReadingForAnotherAccountHoldsBackNoneOfTheAccountNowIn) {
    player.SetProfileData(LogInWithProgress());
    server.Hold(rpc::kGetBalance);
    // Only the first call is held, so the reading made for the new account gets through.
    server.TreatOnly(rpc::kGetBalance, 1);
    player.ReadBalances();
    test::RunEventsUntil([this] { return server.HeldCount(rpc::kGetBalance) == 1; }, "the first account's reading");
    client.TryLoginFB(life, "another player's token",
                      [this](const auth::Profile& profile) { player.SetProfileData(profile); });
    Settle(1);
    // Changed after the new account's login, so 999 can reach the player by a new reading alone.
    server.Seed([](backend::Books& books) { books.balances.coins = 999; });

    player.ReadBalances();
    Settle(1);
    EXPECT_EQ(player.GetCoinsValue(), 999);
    // Lets the first account's held answer go, now that the other account is in.
    server.Heal();
    Settle();
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
}

// The new account's reading fails while the old account's is still out: the old one's late answer says nothing of the
// new account, whose balances are read again at the next scene.
TEST_F(Player, AnotherAccountsLateReadingLeavesAFailedReadingToBeMadeAgain) {
    player.SetProfileData(LogInWithProgress());
    server.Hold(rpc::kGetBalance);
    server.TreatOnly(rpc::kGetBalance, 1);
    player.ReadBalances();
    test::RunEventsUntil([this] { return server.HeldCount(rpc::kGetBalance) == 1; }, "the first account's reading");
    client.TryLoginFB(life, "another player's token",
                      [this](const auth::Profile& profile) { player.SetProfileData(profile); });
    Settle(1);
    // Set while the first reading is still held, so it is the new account's reading that fails.
    server.Fail(rpc::kGetBalance);
    player.ReadBalances();
    Settle(1);
    server.Heal();
    Settle();

    // Counted after everything has landed, so the one call more below is the repeat of the failed
    // reading.
    const int readings = server.CallCount(rpc::kGetBalance);
    player.ReadBalancesIfUnread();
    Settle();
    EXPECT_EQ(server.CallCount(rpc::kGetBalance), readings + 1);
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
}

// Two credits are booked, and only the first is answered: its balances are older than the books, so the books are read
// rather than its balances shown.
TEST_F(Player, ACreditAnsweredWhileAnotherIsOutHasTheBooksRead) {
    player.SetProfileData(LogInWithProgress());
    CreditTwiceWithTheAnswersHeld();

    // This answer has 170 coins but still 70 points, as it was made before the second credit was
    // booked. Showing it would take back the 8 points already on the counter.
    server.ReleaseOne(0);
    Settle(1);
    // Checked while the second answer is still held, so the match can come from a reading of the
    // books but not from that answer.
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
    server.Heal();
    Settle();
}

// The counter shows the credit at once, without overflowing, and what the backend holds once the credit has failed.
TEST_F(Player, ACreditThatCannotBeBookedNeverOverflowsAndIsReadBack) {
    player.SetProfileData(LogInWithProgress());
    server.Fail(rpc::kUpdateBalance);
    player.ChangeCoins(INT_MAX, TypeBalance::PER_LEVEL);
    // 120 + INT_MAX does not fit an int, so the counter stops at INT_MAX until the books are read
    // and it returns to 120.
    EXPECT_EQ(player.GetCoinsValue(), INT_MAX);
    Settle();
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
}

// What a call books while nobody listens any more, because its screen is gone or has stopped waiting, is read back.
TEST_F(Player, WhatACallBooksUnheardIsReadBack) {
    player.SetProfileData(LogInWithProgress());
    {
        // The lifetime ends with this block, before the answer can come. The call goes through the
        // client and not the player, so nothing is shown ahead, and 120 + 50 = 170 can come from
        // the books alone.
        const engine::Lifetime gone;
        client.UpdateBalance(gone, TypeCurrency::COIN_CURRENCY, TypeBalance::PER_LEVEL, 50, {});
    }
    Settle();
    EXPECT_EQ(player.GetCoinsValue(), 170);

    server.HoldAnswer(rpc::kUpdateBalance);
    client.UpdateBalance(life, TypeCurrency::GP_CURRENCY, TypeBalance::PER_LEVEL, 5, {});
    // Waits until the caller has given up on the held answer. The 5 points are booked all the
    // same, which makes 75.
    Wait(kAnswerPatience);
    server.Heal();
    Settle();
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
    EXPECT_EQ(player.GetGPValue(), 75);
}

// Two accounts may show the very same balances, and an answer sent for the one is nothing of the other all the same;
// while its own account is in, it is the latest word.
TEST_F(Player, AnAnswerForAnotherAccountShowsNothingEvenWhereBothAccountsShowTheSameBalances) {
    player.SetProfileData(LogInWithProgress());
    // Taken when the call would be sent: TakeBalances compares it with the state at landing to
    // decide whether the answer may be shown.
    const ShownBalances atSending = BalancesShown(player);
    balance::ResponseUserBalanceDto answer;
    // Each balance is set, because a protobuf number left out reads as zero and would be shown as
    // such. The coins alone differ from what both accounts hold, so 620 coins would give away that
    // the answer was taken.
    answer.set_balancereal(kBalances.cash);
    answer.set_balancecoin(kBalances.coins + 500);
    answer.set_balanceheart(kBalances.hearts);
    answer.set_balancegp(kBalances.geniusPoints);
    answer.set_balanceboosterlightbulb(kBalances.lightBulbs);
    answer.set_balanceboostertarget(kBalances.targets);
    answer.set_balanceboosterwand(kBalances.wands);
    answer.set_balancepiggybank(kBalances.piggyBank);

    // Gives the second account the very same balances, so comparing balances alone could not tell
    // the accounts apart.
    server.Seed({backend::Identity::Kind::Social, "social-token"},
                [](backend::Books& books) { books.balances = kBalances; });
    client.TryLoginFB(life, "social-token", [this](const auth::Profile& profile) { player.SetProfileData(profile); });
    Settle();
    ASSERT_EQ(Shown(), kBalances);
    TakeBalances(client, player, atSending, answer);
    Settle();
    EXPECT_EQ(Shown(), kBalances);

    // With a fresh stamp of the account now in, the same answer is accepted at once, without a
    // Settle.
    TakeBalances(client, player, BalancesShown(player), answer);
    EXPECT_EQ(player.GetCoinsValue(), kBalances.coins + 500);
}

// Back in the account that a call was sent for, its answer is heard again; but the return brought balances of its own,
// which may be newer than the answer though they look the same as when it went, and the books are read.
TEST_F(Player, AnAnswerThatLandsOnceItsAccountIsBackHasTheBooksRead) {
    player.SetProfileData(LogInWithProgress());
    const ShownBalances atSending = BalancesShown(player);
    balance::ResponseUserBalanceDto older;
    // The other balances stay unset and read as zero, so showing this answer would leave the
    // player far from the books.
    older.set_balancecoin(kBalances.coins + 500);

    // One coin marks the account in between, so its balances cannot be mistaken for the first
    // account's.
    server.Seed({backend::Identity::Kind::Social, "social-token"},
                [](backend::Books& books) { books.balances.coins = 1; });
    client.TryLoginFB(life, "social-token", [this](const auth::Profile& profile) { player.SetProfileData(profile); });
    Settle();
    client.TryLogin(life, [this](const auth::Profile& profile) { player.SetProfileData(profile); });
    Settle();
    // The balances are equal again, so the stamp must carry more than these to notice that the
    // account was away.
    ASSERT_EQ(BalancesShown(player).balances, atSending.balances);

    TakeBalances(client, player, atSending, older);
    Settle();
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
}

// Only an answer that makes no sense asks for one, and the backend would be asked for the opposite.
TEST_F(Player, ACreditOfLessThanNothingIsNeitherShownNorSent) {
    player.SetProfileData(LogInWithProgress());
    Settle();
    // Forgets the calls of the login, so that the count of zero below speaks for the credits
    // alone.
    server.ForgetCalls();
    // INT_MIN is the edge case, as its negation does not fit an int. Two credits in three
    // currencies make the six refusals counted below.
    for (const int credit : {INT_MIN, -1}) {
        player.ChangeCoins(credit, TypeBalance::PER_LEVEL);
        player.ChangeGP(credit, TypeBalance::PER_LEVEL);
        player.ChangeHearts(credit, TypeBalance::PER_LEVEL);
    }
    Settle();
    EXPECT_EQ(server.CallCount(), 0);
    EXPECT_EQ(log.Count("is refused"), 6);
    EXPECT_EQ(Shown(), kBalances);
    EXPECT_EQ(server.PlayerBooks().balances, kBalances);
}

TEST_F(Player, AReadingOfTheBalancesThatFailedIsMadeAgainWhenAskedAndOnlyThen) {
    player.SetProfileData(LogInWithProgress());
    // The login has brought the balances, so nothing is unread and no call goes out.
    player.ReadBalancesIfUnread();
    Settle();
    EXPECT_EQ(server.CallCount(rpc::kGetBalance), 0);

    server.Fail(rpc::kGetBalance);
    // Made through the client directly: the player notes the failure even though it did not ask
    // for this reading itself.
    client.GetBalance(life, {});
    Settle();
    server.Heal();
    server.Seed([](backend::Books& books) { books.balances.coins = 900; });
    player.ReadBalancesIfUnread();
    Settle();
    EXPECT_EQ(Shown(), server.PlayerBooks().balances);
    player.ReadBalancesIfUnread();
    Settle();
    // The failed reading and its one repeat. The last request finds the balances read and makes no
    // call.
    EXPECT_EQ(server.CallCount(rpc::kGetBalance), 2);
}

TEST_F(Player, ABoosterIsSpentOnlyOnceTheBackendHasAgreed) {
    player.SetProfileData(LogInWithProgress());
    std::vector<int> stocks;
    // Notes -1, which no stock can be, so that the list below shows successes and failures in one
    // order.
    const engine::Action failed = [&] { stocks.push_back(-1); };

    player.UpdateCountBoosterTarget(life, 1, [&] { stocks.push_back(player.GetBalanceBoosterTarget()); }, failed);
    EXPECT_EQ(Shown(), kBalances);
    Settle();
    player.UpdateCountBoosterLightBulb(life, 1, [&] { stocks.push_back(player.GetBalanceBoosterLightBulb()); }, failed);
    Settle();
    // Six wands cannot cover 100, so the failure is called and the stock stays at 6. The targets
    // before went from 5 to 4 and the bulbs from 4 to 3.
    player.UpdateCountBoosterWand(life, 100, [] { ADD_FAILURE(); }, failed);
    Settle();
    EXPECT_THAT(stocks, ElementsAre(4, 3, -1));
    EXPECT_EQ(player.GetBalanceBoosterWand(), 6);

    player.UpdateCountBoosterWand(life, 1, [] { ADD_FAILURE(); });
    // The lifetime ends before the answer, so the callback must not run. The wand is still spent,
    // and the stock falls to 5.
    life.End();
    Settle();
    EXPECT_EQ(player.GetBalanceBoosterWand(), 5);
}

TEST_F(Player, AdsAreReportedByKindAndInTotal) {
    player.ChangeTotalRewardedAdsSeenCount(1);
    player.ChangeTotalRewardedAdsSeenCount(1);
    player.ChangeTotalInterstitialAdsSeenCount(1);

    const auto& events = push.Events();
    // Each ad reports its own kind first and then the total, so three ads make six events.
    EXPECT_THAT(events.Names(), ElementsAre("TotalRewardedAdsSeen", "TotalAdsSeen", "TotalRewardedAdsSeen",
                                            "TotalAdsSeen", "TotalInterstitialAdSeen", "TotalAdsSeen"));
    EXPECT_EQ(events.Named("TotalRewardedAdsSeen").at(1), (PushValues{{"TotalRewardedAdsSeen", 2}}));
    EXPECT_EQ(events.Named("TotalInterstitialAdSeen").at(0), (PushValues{{"TotalInterstitialsSeenCount", 1}}));
    EXPECT_EQ(events.Named("TotalAdsSeen").at(2), (PushValues{{"TotalAdsSeenCount", 3}}));
    // A tag keeps the latest count, while the events pile up. The names differ between event,
    // value and tag, as in "TotalInterstitialAdSeen", "TotalInterstitialsSeenCount" and
    // "TotalInterstitialsSeen", and have to stay exactly so.
    EXPECT_EQ(push.Tags(), (PushValues{{"TotalRewardedSeen", 2}, {"TotalInterstitialsSeen", 1}, {"TotalAdsSeen", 3}}));
}

TEST_F(Player, AChangeOfCashIsReportedTogetherWithWhatWasPaidOut) {
    player.SetProfileData(LogInWithProgress());
    balance::ResponseTicketDto tickets;
    // The tuples are currency, status and amount. Only the first ticket counts as paid out: the
    // second differs in status and the third in currency.
    for (const auto& [currency, status, amount] : {std::tuple(1, 2, 2500), {1, 1, 1000}, {5, 2, 9000}}) {
        balance::TicketDto& ticket = *tickets.add_data();
        ticket.set_currency(currency);
        ticket.set_status(status);
        ticket.set_amount(amount);
    }
    server.Answer(rpc::kGetTickets, tickets);
    player.SetRealMoneyValue(750);
    // The same value again is no change and must not add a second event.
    player.SetRealMoneyValue(750);
    Settle();

    // Without the tickets the total cannot be told, so no event goes out and one error is logged,
    // but the new cash is shown all the same.
    server.Fail(rpc::kGetTickets);
    player.SetRealMoneyValue(800);
    Settle();

    // (750 + 2500) / 100 = 32.5. The event carries it as a float and the tag as text.
    EXPECT_THAT(push.Events().Named("CashEvent"), ElementsAre(PushValues{{"CashEvent", 32.5F}}));
    EXPECT_EQ(push.Tags(), (PushValues{{"CashEvent", "32.5"}}));
    EXPECT_EQ(player.GetRealMoneyValue(), 800);
    EXPECT_EQ(log.Count("Unhandled error"), 1);
}

TEST_F(Player, ChangedSettingsAreThereInTheNextRun) {
    EXPECT_TRUE(player.IsFirstLoadGame());
    // GetSettings gives access to the player's own settings, so this changes them in place; saving
    // is what puts them into the preferences.
    player.GetSettings().isOnMusic = false;
    player.SaveSettingsData(player.GetSettings());

    // A second controller over the same preferences stands for the next run. It is no first run
    // any more, because settings have been saved.
    PlayerController nextRun(client, push, preferences);
    EXPECT_FALSE(nextRun.IsFirstLoadGame());
    EXPECT_EQ(nextRun.GetSettings(), (PlayerSettingsData{.isOnMusic = false, .isOnSounds = true}));
}

}  // namespace
}  // namespace core
