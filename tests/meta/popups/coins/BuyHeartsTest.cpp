#include <gmock/gmock.h>

#include "core/player/HeartPurchase.h"
#include "core/player/MoneyJournal.h"
#include "core/popups/models/StoreModels.h"
#include "support/game/GameDriver.h"

namespace {

using testing::ElementsAre;
namespace rpc = test::rpc;

class BuyHeartsTest : public testing::Test {
protected:
    void StartWith(int coins) {
        game.Backend().Seed([coins](backend::Books& books) {
            books.balances.coins = coins;
            books.balances.hearts = 2;
        });
        game.LogInAsGuest();
        Open();
    }

    void Open() {
        const auto model = std::make_shared<core::BuyHeartsPopupModel>();
        model->AdWatched = [this] { heard.emplace_back("video"); };
        model->OnHaveHearts = [this] { heard.emplace_back("heart"); };
        model->CloseCallback = [this] { heard.emplace_back("closed"); };
        game.ShowPopup(core::PopupNames::BUY_HEARTS_POUP, model);
    }

    void ExpectBooks(int coins, int hearts) {
        game.Settle();
        EXPECT_EQ(game.Books().balances.coins, coins);
        EXPECT_EQ(game.Books().balances.hearts, hearts);
        EXPECT_EQ(game.ShownBalances(), game.Books().balances);
    }

    void BuyAndLoseTheHeart() {
        game.TolerateFailedCalls();
        game.Backend().Hold(rpc::kUpdateBalance);
        game.Tap("buyHearts/buy");
        game.Backend().Fail(rpc::kUpdateBalance);
        game.Backend().ReleaseOne();
        game.Wait(1s);
        game.Backend().Heal();
    }

    // The owed heart is pressed for, and pressed for again once the first reading of its count has outlasted the
    // waiting.
    void PressTwiceWhileTheCountIsRead() {
        game.Backend().Hold(rpc::kGetHeartTime);
        game.Tap("buyHearts/buy");
        game.Wait(16s);
        game.Tap("buyHearts/buy");
        game.Wait(1s);
        ASSERT_EQ(game.Backend().HeldCount(rpc::kGetHeartTime), 2);
    }

    // The coins are taken, and the heart's credit waits.
    void BuyWithTheCreditHeld() {
        game.Backend().Hold(rpc::kUpdateBalance);
        game.Backend().TreatOnly(rpc::kUpdateBalance, 2);
        game.Tap("buyHearts/buy");
        game.Wait(1s);
        game.Settle();
    }

    // The heart paid for with 100 of 300 coins comes at the next press, without a second charge.
    void ExpectTheHeartOwedAtTheReturn() {
        game.ReturnAsGuest();
        const int hearts = game.Books().balances.hearts;
        Open();
        EXPECT_EQ(game.Text("buyHearts/buy"), "PAID");
        game.Tap("buyHearts/buy");
        ExpectBooks(200, hearts + 1);
    }

    std::vector<std::string> heard;
    test::GameDriver game;
};

TEST_F(BuyHeartsTest, AHeartIsBoughtForItsPriceAndNotWithoutIt) {
    StartWith(199);
    EXPECT_EQ(game.Text("buyHearts/buy"), "100");
    game.Tap("buyHearts/buy");
    game.WaitUntilGone("buyHearts");
    ExpectBooks(99, 3);
    EXPECT_THAT(heard, ElementsAre("heart", "closed"));

    game.Tap("mapTopBar/hearts");
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("buyHearts/video"));
    EXPECT_FALSE(game.CanTap("buyHearts/buy"));
}

TEST_F(BuyHeartsTest, OnlyAVideoThatIsWatchedToItsEndGivesAHeart) {
    StartWith(0);
    game.Tap("buyHearts/video");
    game.AbandonVideo();
    ExpectBooks(0, 2);
    EXPECT_TRUE(game.CanTap("buyHearts/video"));

    game.Tap("buyHearts/video");
    game.WatchVideo();
    ExpectBooks(0, 3);
    EXPECT_THAT(heard, ElementsAre("video", "heart", "closed"));
}

TEST_F(BuyHeartsTest, AHeartThatWasPaidForAndNotCreditedIsAskedForAgainWithoutACharge) {
    StartWith(200);
    BuyAndLoseTheHeart();
    ExpectBooks(100, 2);
    game.Tap("buyHearts/buy");
    ExpectBooks(100, 3);

    Open();
    game.Tap("buyHearts/buy");
    ExpectBooks(0, 4);
}

TEST_F(BuyHeartsTest, AnOwedHeartOutlastsARestartAndAnEmptyPurse) {
    StartWith(100);
    BuyAndLoseTheHeart();
    game.Quit();
    game.ReturnAsGuest();
    const int hearts = game.Books().balances.hearts;

    Open();
    game.Tap("buyHearts/buy");
    ExpectBooks(0, hearts + 1);
}

// No read can tell whether the coins were taken, so the heart comes as if they had been.
TEST_F(BuyHeartsTest, AChargeInDoubtCountsAsPaid) {
    StartWith(100);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kUpdateBalance);
    game.Tap("buyHearts/buy");
    ExpectBooks(100, 2);
    EXPECT_EQ(game.Text("buyHearts/buy"), "PAID");

    game.Backend().Heal();
    game.Tap("buyHearts/buy");
    ExpectBooks(100, 3);
}

// The books hold fewer coins than the screen shows, and the backend refuses the charge: that is an answer, and no heart
// is owed for it.
TEST_F(BuyHeartsTest, ARefusedChargeOwesNoHeartAndLeavesThePopupUsable) {
    StartWith(100);
    game.TolerateFailedCalls();
    game.Backend().Seed([](backend::Books& books) { books.balances.coins = 50; });
    game.Tap("buyHearts/buy");
    ExpectBooks(50, 2);
    EXPECT_EQ(game.Text("buyHearts/buy"), "100");
    EXPECT_FALSE(game.CanTap("buyHearts/buy")) << "50 coins do not cover it";
    EXPECT_TRUE(game.CanTap("buyHearts/video"));
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());

    game.Quit();
    game.ReturnAsGuest();
    const int hearts = game.Books().balances.hearts;
    Open();
    EXPECT_EQ(game.Text("buyHearts/buy"), "100");
    ExpectBooks(50, hearts);
}

// The countdown that ran before the credit runs on after it, as far as the phone's clock has gone: no heart grew, and
// the rise is the bought heart.
TEST_F(BuyHeartsTest, LostAnswersNeitherCostTheCoinsNorDoubleTheHeart) {
    StartWith(200);
    game.TolerateFailedCalls();
    game.Backend().LoseAnswer(rpc::kUpdateBalance);
    game.Tap("buyHearts/buy");
    game.WaitUntilGone("buyHearts");
    ExpectBooks(100, 3);

    Open();
    EXPECT_EQ(game.Text("buyHearts/buy"), "100");
}

TEST_F(BuyHeartsTest, AnUnansweredChargeLeavesThePopupUsableAndItsHeartStillComes) {
    StartWith(300);
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Tap("buyHearts/buy");
    EXPECT_FALSE(game.CanTap("buyHearts/buy"));
    game.Wait(16s);
    EXPECT_TRUE(game.CanTap("buyHearts/buy"));
    game.PressBack();

    game.Backend().Heal();
    ExpectBooks(200, 3);
    EXPECT_THAT(heard, ElementsAre("closed"));
}

// A credit that hangs may still be booked, so it is not asked for a second time beside it.
TEST_F(BuyHeartsTest, APaidHeartWhoseCreditGoesUnansweredIsNotAskedForTwice) {
    StartWith(300);
    BuyWithTheCreditHeld();
    EXPECT_FALSE(game.CanTap("buyHearts/buy"));
    game.Wait(15s);
    EXPECT_EQ(game.Text("buyHearts/buy"), "PAID");
    game.Tap("buyHearts/buy");
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("buyHearts/buy"));
    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 2);

    game.Backend().Heal();
    game.WaitUntilGone("buyHearts");
    ExpectBooks(200, 3);
    Open();
    EXPECT_EQ(game.Text("buyHearts/buy"), "100");
}

TEST_F(BuyHeartsTest, AHeartWhoseCreditIsUnansweredWhenTheGameQuitsIsOwedAfterwards) {
    StartWith(300);
    BuyWithTheCreditHeld();
    game.Quit();

    ExpectTheHeartOwedAtTheReturn();
}

// The heart that the backend's clock brings while the credit is failing is not the one that was bought.
TEST_F(BuyHeartsTest, AHeartThatGrowsWhileTheCreditFailsLeavesTheBoughtOneOwed) {
    StartWith(300);
    game.Backend().Seed([now = game.Backend().Now()](backend::Books& books) { books.heartGrowingSince = now - 115s; });
    game.TolerateFailedCalls();
    BuyWithTheCreditHeld();
    game.Wait(10s);
    game.Backend().FailOne(0);
    game.Settle();
    EXPECT_EQ(game.Books().balances.hearts, 3);
    EXPECT_EQ(game.Text("buyHearts/buy"), "PAID");

    game.Backend().Heal();
    game.Tap("buyHearts/buy");
    game.WaitUntilGone("buyHearts");
    ExpectBooks(200, 4);
}

TEST_F(BuyHeartsTest, AChargeBookedButUnansweredWhenTheGameQuitsOwesTheHeartAfterwards) {
    StartWith(300);
    game.Backend().HoldAnswer(rpc::kUpdateBalance);
    game.Tap("buyHearts/buy");
    game.Wait(1s);
    game.Quit();
    game.Backend().Heal();

    ExpectTheHeartOwedAtTheReturn();
}

TEST_F(BuyHeartsTest, AChargeAnsweredAfterThePatienceIsPaidOnceForOneHeart) {
    StartWith(300);
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Backend().TreatOnly(rpc::kUpdateBalance, 1);
    game.Tap("buyHearts/buy");
    game.Wait(16s);
    game.Tap("buyHearts/buy");
    game.Wait(1s);
    EXPECT_EQ(game.Backend().CallCount(rpc::kUpdateBalance), 1);

    game.Backend().Heal();
    game.WaitUntilGone("buyHearts");
    ExpectBooks(200, 3);
    Open();
    EXPECT_EQ(game.Text("buyHearts/buy"), "100");
}

// The owed heart's count is read for a press, and read again for a press after the first reading went unanswered:
// only the later reading asks for the heart, so the one payment brings one heart, whichever reading comes first.
TEST_F(BuyHeartsTest, AnOwedHeartPressedForTwiceWhileItsCountIsReadComesOnce) {
    StartWith(200);
    BuyAndLoseTheHeart();
    ASSERT_NO_FATAL_FAILURE(PressTwiceWhileTheCountIsRead());

    game.Backend().ReleaseOne(0);
    game.Settle();
    game.Backend().ReleaseOne(0);
    game.Backend().Heal();
    game.Wait(1s);
    ExpectBooks(100, 3);
}

// The guest's charge is refused only once a social account has come in and is buying a heart of its own: the refusal
// settles the guest's record and frees nothing of the social account's purchase, which waits for its own answer.
TEST_F(BuyHeartsTest, AChargeRefusedAfterAnotherLoginLeavesThatAccountsPurchaseWaiting) {
    StartWith(300);
    game.TolerateFailedCalls();
    const int guest = game.Player().GetUserId();
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Tap("buyHearts/buy");
    game.Wait(1s);
    game.Backend().Seed([](backend::Books& books) { books.balances.coins = 50; });
    game.FindWayToMap();
    const int social = game.LogInToASocialAccountWithProgress();
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");
    game.FindWayToMap();
    game.Tap("hearts");
    game.Tap("buyHearts/buy");
    game.Wait(1s);
    ASSERT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 2);

    game.Backend().ReleaseOne(0);
    game.Wait(1s);
    EXPECT_FALSE(game.CanTap("buyHearts/buy")) << "The guest's refusal has freed the social account's purchase";
    game.Backend().Heal();
    game.WaitUntilGone("buyHearts");
    game.Settle();
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.coins, 50);
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.hearts, 2);
    EXPECT_EQ(game.Backend().BooksOf(social).balances.coins, 200);
    EXPECT_EQ(game.Backend().BooksOf(social).balances.hearts, 6);
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(social).balances);
    EXPECT_THAT(game.Service<core::MoneyJournal>().FindAll(""), testing::IsEmpty());
}

// The heart's credit fails and its judgement's count of the guest's hearts is answered once a social account has come
// in: it judges nothing there, and the social account's counter keeps its own hearts.
TEST_F(BuyHeartsTest, AJudgementAnsweredAfterAnotherLoginWritesNothingOfThatAccount) {
    StartWith(300);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kUpdateBalance);
    game.Backend().TreatOnly(rpc::kUpdateBalance, 2);
    game.Backend().Hold(rpc::kGetHeartTime);
    game.Tap("buyHearts/buy");
    game.WaitUntil([&] { return game.Backend().HeldCount(rpc::kGetHeartTime) == 1; }, "the count before the credit");
    game.Backend().ReleaseOne(0);
    game.WaitUntil([&] { return game.Backend().HeldCount(rpc::kGetHeartTime) == 1; }, "the judgement's count");
    game.Wait(16s);
    game.FindWayToMap();
    const int social = game.LogInToASocialAccountWithProgress();

    game.Backend().ReleaseOne(0);
    game.Wait(1s);
    EXPECT_EQ(game.ShownBalances().hearts, game.Backend().BooksOf(social).balances.hearts);
    game.Backend().Heal();
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");
    game.FindWayToMap();
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(social).balances);
    EXPECT_EQ(game.Backend().BooksOf(social).balances.hearts, 5);
}

// The guest's heart credit fails once a social account is in: the heart stays owed to the guest, and no count of
// hearts is read for it in the social account's name.
TEST_F(BuyHeartsTest, ACreditFailedAfterAnotherLoginSendsNothingInThatAccountsName) {
    StartWith(300);
    game.TolerateFailedCalls();
    const int guest = game.Player().GetUserId();
    BuyWithTheCreditHeld();
    game.FindWayToMap();
    const int social = game.LogInToASocialAccountWithProgress();
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");
    game.FindWayToMap();
    game.Settle();

    game.Backend().Hold(rpc::kGetHeartTime);
    game.Backend().FailOne(0);
    game.Wait(1s);
    EXPECT_EQ(game.Backend().HeldCount(rpc::kGetHeartTime), 0) << "The guest's hearts are read in another's name";
    game.Backend().Heal();
    game.Settle();
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(social).balances);
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.coins, 200);
    EXPECT_TRUE(game.Service<core::MoneyJournal>().Find(guest, core::HeartPurchase::kKey).has_value());
}

// A credit in doubt that could not be judged is judged at the next press, and again at a press after that judgement's
// count went unanswered: the first count to come settles it, and the other judges nothing, so one payment brings one
// heart.
TEST_F(BuyHeartsTest, ACreditInDoubtJudgedTwiceAtOnceBringsOneHeart) {
    StartWith(300);
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kUpdateBalance);
    game.Backend().TreatOnly(rpc::kUpdateBalance, 2);
    game.Backend().Fail(rpc::kGetHeartTime);
    game.Backend().TreatOnly(rpc::kGetHeartTime, 2);
    game.Tap("buyHearts/buy");
    game.Wait(1s);
    game.Backend().Heal();
    ASSERT_EQ(game.Service<core::MoneyJournal>().Find(core::HeartPurchase::kKey)->stage, "credit");

    ASSERT_NO_FATAL_FAILURE(PressTwiceWhileTheCountIsRead());
    game.Backend().ReleaseOne(0);
    game.WaitUntil([&] { return game.Backend().HeldCount(rpc::kGetHeartTime) == 2; }, "the count for the heart");
    game.Backend().ReleaseOne(1);
    game.Settle();
    game.Backend().ReleaseOne(0);
    game.Backend().Heal();
    game.Wait(1s);
    ExpectBooks(200, 3);
}

TEST_F(BuyHeartsTest, ACreditBookedAfterTheGameHasQuitIsOnTheCounterAtTheReturn) {
    StartWith(300);
    BuyWithTheCreditHeld();
    game.Quit();
    game.Backend().Heal();

    game.ReturnAsGuest();
    game.Settle();
    const backend::Books books = game.Books();
    EXPECT_EQ(books.balances.coins, 200);
    EXPECT_EQ(game.ShownBalances().hearts, books.balances.hearts);
    // Nothing tells what moved the hearts while the game was away, so the heart is given again rather than charged.
    Open();
    EXPECT_EQ(game.Text("buyHearts/buy"), "PAID");
    game.Tap("buyHearts/buy");
    ExpectBooks(200, books.balances.hearts + 1);
}

}  // namespace
