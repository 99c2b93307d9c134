#include "core/popups/WaitingCover.h"
#include "core/services/OfferwallManager.h"
#include "core/services/ServicesFixture.h"
#include "platform/simulated/SimulatedOfferwall.h"

namespace core {
namespace {

struct OfferwallManagerTest : test::ServicesFixture {
    void Convert() {
        manager.GetCurrencyBalance();
        game.Settle();
    }

    // 150 spent without an answer from the kit, until it counts as made; then 40 more are earned.
    void LeaveASpendingOverdue() {
        kit.SetBalance(150);
        kit.script.spendIsUnanswered = true;
        Convert();
        Skip(WaitingCover::kPatience);
        kit.SetBalance(40);
    }

    OfferwallManager& manager = Get<OfferwallManager>();
    platform::SimulatedOfferwall& kit = Get<platform::SimulatedOfferwall>();
};

TEST_F(OfferwallManagerTest, WhatIsEarnedBecomesCoinsWhenTheBalanceIsAskedFor) {
    manager.ShowOfferwall();
    LogIn();
    EXPECT_FALSE(game.IsShown("offerwall"));
    const int before = Coins();

    for (const std::string offer : {"survey", "quiz"}) {
        manager.ShowOfferwall();
        game.Tap(offer + "/complete");
        game.Tap("offerwall/close");
        game.Settle();
    }
    EXPECT_EQ(Coins(), before);

    Convert();
    Convert();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(BookedCoins(), before + 100);
}

TEST_F(OfferwallManagerTest, WhatIsSpentIsCreditedOnceWhateverComesBetween) {
    LogIn();
    const int before = Coins();
    kit.SetBalance(170);

    kit.notifications.balanceAnswered.Raise("Coins", 150);
    kit.notifications.balanceFailed.Raise("Timed out");
    kit.notifications.balanceAnswered.Raise("Coins", 170);
    game.Settle();
    EXPECT_EQ(BookedCoins(), before + 150);

    Convert();
    kit.notifications.spent.Raise("Coins", 0);
    game.Settle();
    EXPECT_EQ(BookedCoins(), before + 170);
}

TEST_F(OfferwallManagerTest, AFailedSpendingCreditsNothingAndLosesNothing) {
    LogIn();
    const int before = Coins();
    kit.SetBalance(150);
    kit.script.spendFails = true;
    Convert();
    EXPECT_EQ(Coins(), before);

    kit.script.spendFails = false;
    Convert();
    EXPECT_EQ(BookedCoins(), before + 150);
}

TEST_F(OfferwallManagerTest, WhatIsEarnedWhileTheBackendIsAwayIsCreditedOnceItIsBack) {
    game.TolerateInLog("Unhandled error");
    LogIn();
    const int before = Coins();
    kit.SetBalance(150);
    server.Fail(backend::TestBackend::kAnyMethod);
    Convert();
    EXPECT_EQ(Coins(), before);

    server.Heal();
    Convert();
    EXPECT_EQ(BookedCoins(), before + 150);
}

// Only the backend's answer tells whether the coins were booked, so once spent they are owed until it comes.
TEST_F(OfferwallManagerTest, CoinsWhoseCreditFailsAreOwedUntilTheNextQueryOrTheNextRun) {
    game.TolerateInLog("Unhandled error");
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "next query");
        LogIn();
        const int before = BookedCoins();
        kit.SetBalance(150);
        server.Fail(backend::rpc::kUpdateBalance);
        Convert();
        EXPECT_EQ(kit.Balance(), 0);
        EXPECT_EQ(BookedCoins(), before);
        EXPECT_EQ(Coins(), before);

        server.Heal();
        if (restart) {
            // The run's own services from here on.
            Restart();
            LogIn();
        } else {
            Convert();
        }
        Get<OfferwallManager>().GetCurrencyBalance();
        game.Settle();
        EXPECT_EQ(BookedCoins(), before + 150);
        EXPECT_EQ(Coins(), before + 150);
    }
}

// No read tells a lost answer from a credit that was not booked, so the player gets the coins again rather than none.
TEST_F(OfferwallManagerTest, ACreditWhoseAnswerIsLostIsAskedForAgain) {
    game.TolerateInLog("Unhandled error");
    LogIn();
    const int before = Coins();
    kit.SetBalance(150);
    server.LoseAnswer(backend::rpc::kUpdateBalance);
    Convert();

    server.Heal();
    Convert();
    Convert();
    EXPECT_EQ(BookedCoins(), before + 300);
    EXPECT_EQ(Coins(), before + 300);
}

TEST_F(OfferwallManagerTest, ASpendingThatTheOfferwallNeverAnswersCountsAsMadeOnceItIsOverdue) {
    LogIn();
    const int before = Coins();
    kit.SetBalance(150);
    kit.script.spendIsUnanswered = true;
    Convert();
    kit.SetBalance(40);
    Convert();
    EXPECT_EQ(BookedCoins(), before);

    kit.script.spendIsUnanswered = false;
    Skip(WaitingCover::kPatience);
    Convert();
    EXPECT_EQ(kit.Balance(), 0);
    EXPECT_EQ(BookedCoins(), before + 190);
    EXPECT_EQ(Coins(), before + 190);
}

// The answer of the credit that was booked first comes last: the coins shown are still those of the books.
TEST_F(OfferwallManagerTest, TwoCreditsAnsweredOutOfOrderShowTheBooks) {
    LogIn();
    const int before = Coins();
    LeaveASpendingOverdue();
    kit.script.spendIsUnanswered = false;
    server.HoldAnswer(backend::rpc::kUpdateBalance);
    manager.GetCurrencyBalance();
    test::RunEventsUntil([this] { return server.HeldCount(backend::rpc::kUpdateBalance) == 2; }, "both credits");

    server.ReleaseOne(1);
    test::RunEventsUntil([&] { return Coins() == before + 190; }, "the second credit's answer");
    server.ReleaseOne(0);
    game.Settle();
    EXPECT_EQ(BookedCoins(), before + 190);
    EXPECT_EQ(Coins(), before + 190);
}

// The kit names no spending in its answers: the late failure of one that was counted as made must not take the
// next spending's coins with it.
TEST_F(OfferwallManagerTest, ALateAnswerToAnOverdueSpendingIsNotTakenForTheNextOne) {
    LogIn();
    const int before = Coins();
    LeaveASpendingOverdue();
    Convert();

    kit.notifications.spendFailed.Raise("Timed out");
    kit.notifications.spent.Raise(platform::SimulatedOfferwall::kCurrency, 0);
    game.Settle();
    EXPECT_EQ(BookedCoins(), before + 190);
    EXPECT_EQ(Coins(), before + 190);
}

// The kit answers a spending once another account has come in: its coins are the spender's, owed until its next
// login, and nothing is credited in the other account's name.
TEST_F(OfferwallManagerTest, ASpendingAnsweredAfterAnotherLoginIsCreditedAtItsOwnAccountsNextLogin) {
    LogIn();
    const int guest = Get<PlayerController>().GetUserId();
    const int before = BookedCoins();
    kit.SetBalance(150);
    kit.script.spendIsUnanswered = true;
    Convert();
    Get<Client>().TryLoginFB(game.Life(), "another player's token",
                             [this](const auth::Profile& profile) { Get<PlayerController>().SetProfileData(profile); });
    game.Settle();
    const int other = Get<PlayerController>().GetUserId();
    ASSERT_NE(other, guest);
    const int othersBefore = server.BooksOf(other).balances.coins;

    kit.notifications.spent.Raise(platform::SimulatedOfferwall::kCurrency, 0);
    game.Settle();
    EXPECT_EQ(server.BooksOf(other).balances.coins, othersBefore);
    EXPECT_EQ(server.BooksOf(guest).balances.coins, before);
    LogIn();
    ASSERT_EQ(Get<PlayerController>().GetUserId(), guest);
    EXPECT_EQ(server.BooksOf(guest).balances.coins, before + 150);
    EXPECT_EQ(Coins(), before + 150);
}

}  // namespace
}  // namespace core
