#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/popups/WaitingCover.h"
#include "core/services/PurchaserManager.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "platform/simulated/SimulatedStore.h"
#include "support/game/GameDriver.h"

// Purchases that the purchase service reports when the store did not start them, or not in this showing.
namespace {

using core::PopupNames;
namespace rpc = test::rpc;

constexpr const char* kGold = "coins_package_3_android";

class StoreLandingTest : public testing::Test {
protected:
    StoreLandingTest() { game.LogInAsGuest(); }

    void OpenStore() {
        game.Tap("mapTopBar/coins");
        game.WaitFor("store/balance");
    }

    void CloseStore() {
        game.Tap("store/close");
        game.WaitUntilGone("store");
        game.Wait(1s);
    }

    platform::SimulatedStore& Store() { return game.Service<platform::SimulatedStore>(); }

    int Reported() { return game.Service<platform::SimulatedAttribution>().Events().Count("af_purchase"); }

    test::GameDriver game;
};

// As when a purchase that waited for approval goes through: the store was closed and opened since it began.
TEST_F(StoreLandingTest, APurchaseThatLandsAfterTheStoreReopensCountsAsSoldAndIsReported) {
    OpenStore();
    CloseStore();
    game.Tap("freeCoins/close");
    OpenStore();
    const nlohmann::json receipt{{"Store", "Simulated"}, {"TransactionID", "late"}, {"Payload", "simulated-late"}};
    Store().notifications.purchased.Raise({kGold, "late", receipt.dump()});
    game.Settle();

    EXPECT_EQ(Reported(), 1);
    EXPECT_EQ(game.Books().balances.coins, 1800);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
    CloseStore();
    EXPECT_FALSE(game.IsShown("freeCoins"));
}

// The purchase service hands over again, at the next start, a purchase that was paid for and not booked. It did not
// come through the store of this run, which goes on offering free coins.
TEST_F(StoreLandingTest, APurchaseRestoredAfterAQuitIsBookedOnceAndNotReportedAgain) {
    game.Backend().HoldAnswer(rpc::kVerifyInApp);
    OpenStore();
    game.BuyPack("Gold");
    EXPECT_EQ(Reported(), 1);
    game.Quit();
    game.Backend().Heal();

    game.ReturnAsGuest();
    game.WaitUntil([&] { return Store().UnconfirmedPurchases().empty(); });
    game.FindWayToMap();
    EXPECT_EQ(Reported(), 0);
    EXPECT_EQ(game.Books().balances.coins, 1800);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
    OpenStore();
    CloseStore();
    EXPECT_TRUE(game.IsShown("freeCoins"));
}

TEST_F(StoreLandingTest, APackBoughtInTheBankLeavesTheStoreOfferingFreeCoins) {
    game.PlaceBankDoors();
    game.Tap("bankCoins");
    game.Tap("bank/Silver/buy");
    game.Tap("purchaseSheet/accept");
    game.WaitUntilGone("waiting");
    ASSERT_EQ(game.Books().balances.coins, 1100);
    game.Tap("bank/close");
    game.Tap("freeCoins/close");
    game.WaitUntilGone("freeCoins");

    OpenStore();
    CloseStore();
    EXPECT_TRUE(game.IsShown("freeCoins"));
}

// The backend books a purchase once, so a verification that is overdue is sent again when it is next asked for.
TEST_F(StoreLandingTest, AVerificationThatIsNeverAnsweredHoldsUpNoLaterOne) {
    game.Backend().Hold(rpc::kVerifyInApp);
    game.Backend().TreatOnly(rpc::kVerifyInApp, 1);
    OpenStore();
    game.BuyPack("Gold");
    game.Wait(core::WaitingCover::kPatience + 1s);
    EXPECT_EQ(game.Books().balances.coins, 300);

    // As at a login later in the run.
    game.Service<core::PurchaserManager>().VerifyPendingPurchases();
    game.Settle();
    EXPECT_EQ(game.Books().balances.coins, 1800);
    EXPECT_TRUE(Store().UnconfirmedPurchases().empty());

    game.Backend().Heal();
    game.Settle();
    EXPECT_EQ(game.Books().balances.coins, 1800);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
}

// The guest's pack is booked and its answer lost. The social account's login finds the token booked before, and the
// purchase service is told that the purchase is done, rather than have it sent again at every login.
TEST_F(StoreLandingTest, APackBookedToTheGuestIsDoneWithOnceAnotherAccountFindsItBooked) {
    game.TolerateFailedCalls();
    const int guest = game.Player().GetUserId();
    const backend::Identity social{backend::Identity::Kind::Social,
                                   game.Service<platform::SimulatedSocialLogin>().AccessToken()};
    game.Backend().Seed(social,
                        [created = game.Backend().Now() - 24h](backend::Books& books) { books.created = created; });
    backend::Balances guestWithPack = game.Backend().BooksOf(guest).balances;
    for (const backend::Prize prize : game.Backend().GetRules().products.at(kGold).contents) {
        guestWithPack.Credit(prize);
    }
    const backend::Balances socialBefore = game.Backend().BooksOf(social).balances;

    game.Backend().LoseAnswer(rpc::kVerifyInApp);
    OpenStore();
    game.BuyPack("Gold");
    CloseStore();
    game.Backend().Heal();
    ASSERT_EQ(Store().UnconfirmedPurchases().size(), 1);

    game.FindWayToMap();
    game.Tap("mapTopBar/settings");
    game.Tap("mapSettings/social");
    game.Tap("loginSheet/accept");
    game.Tap("merge/no");
    game.WaitUntilGone("mapSettings");
    game.Settle();
    ASSERT_NE(game.Player().GetUserId(), guest);
    EXPECT_EQ(game.Backend().CallCount(rpc::kVerifyInApp), 2);
    EXPECT_TRUE(Store().UnconfirmedPurchases().empty());
    EXPECT_EQ(game.Backend().BooksOf(social).balances, socialBefore);
    EXPECT_EQ(game.ShownBalances(), socialBefore);

    for (int login = 0; login < 2; ++login) {
        game.Restart();
        game.WaitForScene(core::Scene::Level);
        game.Settle();
    }
    EXPECT_NE(game.Player().GetUserId(), guest);
    EXPECT_EQ(game.Backend().CallCount(rpc::kVerifyInApp), 2);
    EXPECT_EQ(game.Backend().BooksOf(guest).balances, guestWithPack);
    EXPECT_EQ(game.Backend().BooksOf(social).balances.coins, socialBefore.coins);
    EXPECT_EQ(game.Log().Count("was booked before, to another account"), 1);
}

}  // namespace
