/*
 * Buys coin packs through PurchaserManager from a simulated store, with the local backend
 * verifying them. A purchase passes through payment in the store, verification that books the
 * coins, and confirmation that removes it from the store's unconfirmed list. The tests break this
 * path at one step after another and check that the coins are booked once or the failure is told.
 * Signals are noted by name in events, so their order can be compared.
 */
#include "core/services/PurchaserManager.h"
#include "core/services/ServicesFixture.h"
#include "platform/simulated/SimulatedStore.h"

namespace core {
namespace {

using backend::rpc::kVerifyInApp;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPack = PurchaserManager::COINS_PACKAGE_1_ANDROID;
constexpr int kPackCoins = 250;

struct PurchaserManagerTest : test::ServicesFixture {
    PurchaserManagerTest() {
        // Makes a handler that takes whatever arguments a signal has and keeps just its name. The
        // subscriptions belong to the first run's manager, so after Restart events gains nothing
        // more.
        const auto note = [this](const char* event) {
            return [this, event](const auto&...) { events.emplace_back(event); };
        };
        Purchaser().OnFailedPurchase().Subscribe(game.Life(), note("failed"));
        Purchaser().OnSuccessPurchase().Subscribe(game.Life(), note("paid"));
        Purchaser().OnPurchaseBooked().Subscribe(game.Life(), note("booked"));
        Purchaser().OnVerificationFailed().Subscribe(game.Life(), note("unverified"));
    }

    // Resolved at each call because Restart replaces the container and its services; a stored
    // reference would outlive its manager.
    PurchaserManager& Purchaser() { return Get<PurchaserManager>(); }
    platform::SimulatedStore& Store() { return Get<platform::SimulatedStore>(); }

    void Buy(const std::string& button = "accept") {
        Purchaser().BuyItemFromID(kPack);
        game.Tap("purchaseSheet/" + button);
        game.Settle();
    }

    // Read from the backend's books, which need no login and survive Restart. It is set before a
    // test can buy anything.
    const int before = BookedCoins();
    std::vector<std::string> events;
};

TEST_F(PurchaserManagerTest, EachPurchaseIsBookedMirroredAndConsumed) {
    LogIn();
    Buy();
    // The same pack can be bought again because the first purchase was consumed: 2 x 250 coins in
    // the end.
    Buy();

    EXPECT_THAT(events, ElementsAre("paid", "booked", "paid", "booked"));
    EXPECT_EQ(Coins(), before + 2 * kPackCoins);
    EXPECT_THAT(Store().UnconfirmedPurchases(), IsEmpty());
}

TEST_F(PurchaserManagerTest, EveryPackHasAPrice) {
    // Prices are there only after the store has answered; no login is needed for them.
    game.Settle();
    for (const char* product : PurchaserManager::kProductIds) {
        EXPECT_THAT(Purchaser().PriceText(product), testing::StartsWith("$")) << product;
    }
}

TEST_F(PurchaserManagerTest, APurchaseThatDoesNotHappenAlwaysSaysSo) {
    Purchaser().BuyItemFromID(kPack);
    // The refusal is not reported within the call; it arrives later and is the first of the five
    // counted below.
    EXPECT_THAT(events, IsEmpty());
    LogIn();
    Purchaser().BuyItemFromID("unknown");
    Buy("cancel");
    Store().script.declinesPayment = true;
    Buy();
    Store().script.unavailableProducts = {kPack};
    Purchaser().BuyItemFromID(kPack);
    game.Settle();

    // One each for buying before the store is ready, an unknown product, a cancelled sheet, a
    // declined payment and an unavailable product. None of them may reach verification.
    EXPECT_EQ(events, std::vector<std::string>(5, "failed"));
    EXPECT_EQ(server.CallCount(kVerifyInApp), 0);
    EXPECT_TRUE(game.Log().Has("BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(game.Log().Has("Product: 'coins_package_1_android', PurchaseFailureReason: UserCancelled"));
}

TEST_F(PurchaserManagerTest, AnUnverifiedPurchaseIsBookedAfterTheNextRunsLogin) {
    game.TolerateInLog("Unhandled error");
    LogIn();
    server.Fail(kVerifyInApp);
    Buy();
    EXPECT_THAT(events, ElementsAre("paid", "unverified"));
    server.Heal();

    Restart();
    LogIn();
    // The login alone books nothing: the paid purchase waits in the store until pending purchases
    // are verified.
    EXPECT_EQ(Coins(), before);
    Purchaser().VerifyPendingPurchases();
    game.Settle();

    EXPECT_EQ(Coins(), before + kPackCoins);
    EXPECT_THAT(Store().UnconfirmedPurchases(), IsEmpty());
}

TEST_F(PurchaserManagerTest, APurchaseWhoseAnswerWasLostIsBookedOnce) {
    game.TolerateInLog("Unhandled error");
    LogIn();
    // The backend books the coins but the client never hears of it, so the purchase stays pending
    // and is sent again.
    server.LoseAnswer(kVerifyInApp);
    Buy();
    server.Heal();

    Purchaser().VerifyPendingPurchases();
    Purchaser().VerifyPendingPurchases();
    game.Settle();

    EXPECT_THAT(events, ElementsAre("paid", "unverified", "booked"));
    // One call from the purchase and one from the retry: the second VerifyPendingPurchases starts
    // nothing while the first is under way. The backend must recognise the repeat, or the player
    // would have 500 coins more instead of 250.
    EXPECT_EQ(server.CallCount(kVerifyInApp), 2);
    EXPECT_EQ(Coins(), before + kPackCoins);
}

TEST_F(PurchaserManagerTest, APurchaseCountsAsBookedEvenIfTheBalancesCannotBeReloaded) {
    game.TolerateInLog("Unhandled error");
    LogIn();
    server.Fail(backend::rpc::kGetBalance);
    Buy();

    EXPECT_THAT(events, ElementsAre("paid", "booked"));
    // Compared with the books, since the reload that would bring the new balance to the client
    // fails here.
    EXPECT_EQ(BookedCoins(), before + kPackCoins);
}

TEST_F(PurchaserManagerTest, TheAppleStoreGivesAReceiptAndRestores) {
    game.TolerateInLog("Unhandled error");
    LogIn();
    Purchaser().RestorePurchases();
    EXPECT_TRUE(game.Log().Has("RestorePurchases FAIL. Not supported on this platform."));

    // The default store refuses to restore; from here on the same manager deals with an Apple one,
    // whose purchases carry a receipt and an empty token.
    Store().script.kind = platform::StoreKind::Apple;
    PurchaseData bought;
    Purchaser().OnSuccessPurchase().Subscribe(game.Life(), [&](const PurchaseData& data) { bought = data; });
    Purchaser().RestorePurchases();
    Buy();
    EXPECT_TRUE(game.Log().Has("RestorePurchases continuing: True."));
    EXPECT_EQ(bought.token, "");
    EXPECT_NE(bought.reciept, "");
}

}  // namespace
}  // namespace core
