/*
 * Follows a purchase through the store popup, the purchase sheet, the backend's verification and
 * the balances. The fixture logs in as a guest with 300 coins and opens the store, so a test
 * begins in front of the packs. A purchase stays unconfirmed with the simulated store until its
 * verification is done, which is what lets it survive a closed popup, a failed call or a killed
 * game. Holding, failing and healing the verification call sets the order of events, and the books
 * show whether a pack was paid out once.
 */
#include <gmock/gmock.h>

#include "core/popups/WaitingCover.h"
#include "core/services/PurchaserManager.h"
#include "meta/popups/store/StoreCatalogue.h"
#include "platform/simulated/SimulatedAds.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedStore.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;
using testing::ElementsAre;
namespace rpc = test::rpc;

class StoreTest : public testing::Test {
protected:
    // The login has to come first, since the store is opened from the map's top bar.
    StoreTest() {
        game.LogInAsGuest();
        OpenStore();
    }

    void OpenStore() {
        game.Tap("mapTopBar/coins");
        game.WaitFor("store/balance");
    }

    bool IsBannerShown() const { return game.Service<platform::SimulatedAds>().IsBannerShown(); }

    void CloseStore() {
        game.Tap("store/close");
        game.WaitUntilGone("store");
    }

    // Zero if the pack's card does not show it.
    int Shown(const std::string& pack, const std::string& content) const {
        const std::string name = "store/" + pack + "/" + content;
        return game.IsShown(name) ? std::stoi(game.Text(name)) : 0;
    }

    test::GameDriver game;
};

TEST_F(StoreTest, EveryProductIsShownWithWhatTheBackendBooksAndWhatThePurchaseServiceCharges) {
    // A copy of its own, because packs are erased from it as they are matched. What is left at the
    // end is a product that no pack in the catalogue offers.
    auto products = game.Backend().GetRules().products;
    const meta::StoreCatalogue catalogue;
    for (const meta::StorePack& pack : catalogue.Packs()) {
        SCOPED_TRACE(pack.name);
        backend::Balances booked;
        for (const backend::Prize prize : products.at(pack.productId).contents) {
            booked.Credit(prize);
        }
        // Contents the card does not show count as zero, so a pack fails both when it promises
        // what is not booked and when it books what it does not show. Balances not named here must
        // be zero as well.
        EXPECT_EQ(booked, (backend::Balances{.coins = Shown(pack.name, "coins"),
                                             .hearts = Shown(pack.name, "hearts"),
                                             .lightBulbs = Shown(pack.name, "lightBulbs"),
                                             .targets = Shown(pack.name, "targets"),
                                             .wands = Shown(pack.name, "wands")}));
        EXPECT_EQ(game.IsShown(pack.name + "/noAds"), products.at(pack.productId).removesAds);
        EXPECT_EQ(game.Text(pack.name + "/price"), game.Service<core::PurchaserManager>().PriceText(pack.productId));
        products.erase(pack.productId);
    }
    EXPECT_TRUE(products.empty());
}

TEST_F(StoreTest, ABoughtPackIsBookedAndShownAndEndsTheOffersOfFreeCoins) {
    // The banner is hidden while the store is open and returns on closing, unless the pack bought
    // removes ads.
    EXPECT_FALSE(IsBannerShown());
    game.BuyPack("Smart");
    game.WaitUntilGone("waiting");

    // The guest's 300 coins plus the pack's 1500.
    EXPECT_EQ(game.Text("store/balance"), "1800");
    EXPECT_EQ(game.Books().balances.wands, 3);
    EXPECT_EQ(game.ShownBalances(), game.Books().balances);
    const platform::Attribution::Parameters product{{"af_content_id", "coins_energy_booster_package_2_android"}};
    auto& events = game.Service<platform::SimulatedAttribution>().Events();
    EXPECT_THAT(events.Named("af_pressed_iap"), ElementsAre(product));
    EXPECT_THAT(events.Named("af_purchase"), ElementsAre(product));

    CloseStore();
    EXPECT_TRUE(IsBannerShown());
    // Opened and closed a second time, so that the purchase is seen to end the offers beyond the
    // showing in which it was made.
    OpenStore();
    CloseStore();
    EXPECT_FALSE(game.IsShown("freeCoins"));
}

TEST_F(StoreTest, APackWithoutAdsTakesTheBannerAwayAtOnce) {
    game.BuyPack("Double");
    CloseStore();
    // Here the banner stays away after the store is closed, where a pack that keeps the ads brings
    // it back.
    EXPECT_TRUE(game.Books().adsDisabled);
    EXPECT_FALSE(IsBannerShown());
}

TEST_F(StoreTest, APurchaseThatIsCancelledOrCannotStartCostsNothingAndFreeCoinsFollow) {
    // Bronze cannot start at all, while Silver gets as far as its sheet and is cancelled there.
    // Both must leave the store usable, or the back key below would not lead out of it.
    game.Service<platform::SimulatedStore>().script.unavailableProducts = {"coins_package_1_android"};
    game.TapPack("Bronze");
    game.TapPack("Silver");
    game.Tap("purchaseSheet/cancel");
    game.WaitUntilGone("purchaseSheet");
    game.WaitUntilGone("waiting");
    game.PressBack();

    game.WaitFor("freeCoins");
    EXPECT_FALSE(game.IsOpen(PopupNames::IN_APPS_POUP));
    // Nothing was paid for, so nothing may be sent for verification.
    EXPECT_EQ(game.Backend().CallCount(rpc::kVerifyInApp), 0);
}

TEST_F(StoreTest, APackArrivesAlsoIfTheStoreIsClosedBeforeItsVerification) {
    game.Backend().Hold(rpc::kVerifyInApp);
    game.BuyPack("Gold");
    game.Wait(5s);
    // The pack cannot be bought again while its verification is out.
    EXPECT_FALSE(game.CanTap("store/Gold/buy"));
    CloseStore();
    // Closing the store pays nothing in advance: the coins stay at 300 until the backend has
    // answered, and then become 1800.
    EXPECT_EQ(game.Player().GetCoinsValue(), 300);

    game.Backend().Release(rpc::kVerifyInApp);
    game.Settle();
    EXPECT_EQ(game.Books().balances.coins, 1800);
    EXPECT_EQ(game.Player().GetCoinsValue(), 1800);
}

// A verification that is overdue is sent again, and then both are answered: the pack is booked and announced once.
TEST_F(StoreTest, APackVerifiedTwiceIsAnnouncedOnce) {
    int announced = 0;
    auto& purchaser = game.Service<core::PurchaserManager>();
    purchaser.OnPurchaseBooked().Subscribe(game.Player().Life(), [&announced](const auto&) { ++announced; });
    game.Backend().Hold(rpc::kVerifyInApp);
    game.BuyPack("Gold");
    // After this wait the first verification is overdue, so asking again sends a second one
    // instead of relying on the first.
    game.Wait(core::WaitingCover::kPatience);
    purchaser.VerifyPendingPurchases();
    game.Settle();
    // Guards the premise: with only one call held, the test would not show that two answers make
    // one announcement.
    ASSERT_EQ(game.Backend().HeldCount(rpc::kVerifyInApp), 2);

    game.Backend().Heal();
    game.Wait(1s);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(game.Books().balances.coins, 1800);
    EXPECT_EQ(game.Player().GetCoinsValue(), 1800);
    EXPECT_TRUE(game.Service<platform::SimulatedStore>().UnconfirmedPurchases().empty());
}

TEST_F(StoreTest, TheBackKeyCancelsThePurchaseSheetAndLeavesAStoreThatIsWaiting) {
    game.TapPack("Gold");
    game.WaitFor("purchaseSheet/accept");
    game.PressBack();
    game.WaitUntilGone("purchaseSheet");
    // The first press closes just the sheet; the store behind it stays open.
    EXPECT_TRUE(game.IsOpen(PopupNames::IN_APPS_POUP));

    game.Backend().Hold(rpc::kVerifyInApp);
    game.BuyPack("Gold");
    // With the verification held, the press closes the store together with its waiting cover, so
    // an unanswered call cannot trap the player.
    game.PressBack();
    EXPECT_FALSE(game.IsOpen(PopupNames::IN_APPS_POUP));
    EXPECT_FALSE(game.IsOpen(PopupNames::WAITING_POUP));
}

TEST_F(StoreTest, TheRisingPurchaseSheetTakesNoTapsUntilItHasRisen) {
    game.TapPack("Gold");
    game.WaitFor("purchaseSheet/cancel");
    // The position is read after the sheet has come to rest, as the taps further down aim at where
    // the button will end up.
    game.Wait(1s);
    const engine::Vec2 cancel = game.PositionOf(game.Find("purchaseSheet/cancel"));
    game.Tap("purchaseSheet/cancel");
    game.WaitUntilGone("purchaseSheet");

    // The finger that bought goes on tapping, for as long as the sheet rises, where its buttons rise to.
    game.TapAt(game.ScrollToPack("Gold"));
    // Six taps, 0.03 seconds apart, span about 0.18 seconds of the rise. If one were taken, it
    // would cancel the purchase and no sheet would be left to accept.
    for (int tap = 0; tap < 6; ++tap) {
        game.Wait(0.03s);
        game.TapAt(cancel);
    }
    EXPECT_EQ(game.FindAll("purchaseSheet").size(), 1);
    game.Tap("purchaseSheet/accept");
    game.WaitUntilGone("waiting");

    EXPECT_EQ(game.Books().balances.coins, 1800);
    const platform::Attribution::Parameters gold{{"af_content_id", "coins_package_3_android"}};
    // Two presses on buy are reported, the cancelled one and the one that went through.
    EXPECT_THAT(game.Service<platform::SimulatedAttribution>().Events().Named("af_pressed_iap"),
                ElementsAre(gold, gold));
}

TEST_F(StoreTest, ThreeQuickTapsOnAPacksBuyOpenOneSheetAndBuyNothing) {
    const int coins = game.Books().balances.coins;
    const engine::Vec2 buy = game.ScrollToPack("Gold");
    // The taps are 0.08 seconds apart, so the second and third come while the sheet is still
    // opening. One sheet and one reported press show that they were not taken.
    for (int tap = 0; tap < 3; ++tap) {
        game.TapAt(buy);
        game.Wait(0.08s);
    }
    game.Wait(1s);

    EXPECT_EQ(game.FindAll("purchaseSheet").size(), 1);
    EXPECT_EQ(game.Service<platform::SimulatedAttribution>().Events().Count("af_pressed_iap"), 1);
    game.Tap("purchaseSheet/cancel");
    game.WaitUntilGone("purchaseSheet");
    EXPECT_EQ(game.Books().balances.coins, coins);
    EXPECT_TRUE(game.Service<platform::SimulatedStore>().UnconfirmedPurchases().empty());
}

// Nothing behind the sheet takes a tap until it has gone: the finger that bought opens no second sheet.
TEST_F(StoreTest, QuickTapsOnBuyBuyOnePackAndOpenNoOtherSheet) {
    game.TapPack("Bronze");
    game.WaitFor("purchaseSheet/accept");
    game.Wait(1s);
    // Remembered before the taps, because the button disappears with the sheet while the finger
    // goes on tapping the same place.
    const engine::Vec2 buy = game.PositionOf(game.Find("purchaseSheet/accept"));
    // The first tap accepts. The other four fall while the sheet is leaving or gone, where a
    // pack's buy button could lie underneath.
    for (int tap = 0; tap < 5; ++tap) {
        game.TapAt(buy);
        game.Wait(0.08s);
    }
    game.Wait(1s);

    EXPECT_TRUE(game.FindAll("purchaseSheet").empty());
    EXPECT_EQ(game.Service<platform::SimulatedAttribution>().Events().Count("af_pressed_iap"), 1);
    EXPECT_EQ(game.Backend().CallCount(rpc::kVerifyInApp), 1);
}

TEST_F(StoreTest, APackArrivesOnceIfTheGameIsKilledBeforeItsVerificationIsAnswered) {
    game.Backend().HoldAnswer(rpc::kVerifyInApp);
    game.BuyPack("Gold");
    game.Quit();
    game.Backend().Heal();
    game.ReturnAsGuest();
    // Waits for the purchase to be confirmed rather than for a fixed time, since it is taken up
    // again in the course of the new start.
    game.WaitUntil([&] { return game.Service<platform::SimulatedStore>().UnconfirmedPurchases().empty(); });

    // 300 plus 1500. A pack paid out both before and after the restart would give 3300.
    EXPECT_EQ(game.Books().balances.coins, 1800);
    EXPECT_EQ(game.Player().GetCoinsValue(), 1800);
}

TEST_F(StoreTest, AFailedVerificationFreesTheStoreAndIsMadeUpAfterTheNextLogin) {
    game.TolerateFailedCalls();
    game.Backend().Fail(rpc::kVerifyInApp);
    game.BuyPack("Bronze");
    game.Wait(1s);
    // The failure must lift the waiting cover, although the pack has not been booked yet.
    EXPECT_TRUE(game.CanTap("store/close"));
    EXPECT_EQ(game.Books().balances.coins, 300);

    game.Quit();
    game.Backend().Heal();
    game.ReturnAsGuest();
    // The 250 coins of the pack arrive on top of 300 once the purchase has been verified again
    // after the login.
    game.WaitUntil([&] { return game.Player().GetCoinsValue() == 550; });
    EXPECT_EQ(game.Books().balances.coins, 550);
}

// The guest's pack that removes the ads is verified only once a social account has come in, while the merge popup
// asks: the account now in keeps its ads, and the guest, come back by the popup's exit, has the pack and is free of
// them.
TEST_F(StoreTest, APackWithoutAdsVerifiedAfterAnotherLoginFreesOnlyTheAccountThatBoughtIt) {
    // Kept from before the login, as the player's id will be the social account's while the
    // guest's books are checked.
    const int guest = game.Player().GetUserId();
    game.Backend().Hold(rpc::kVerifyInApp);
    game.BuyPack("Double");
    game.Wait(1s);
    CloseStore();
    const int social = game.LogInToASocialAccountWithProgress();
    ASSERT_NE(social, guest);

    // The verification is answered while the merge popup is open, when the player in the game is
    // not the one who bought.
    game.Backend().Heal();
    game.Wait(1s);
    EXPECT_FALSE(game.Player().GetIsAdDisable()) << "The social account has lost its ads";
    EXPECT_FALSE(game.Backend().BooksOf(social).adsDisabled);
    // Closing the popup, rather than answering it, is the way back to the guest.
    game.Tap("merge/close");
    game.WaitUntil([&] { return game.Player().GetUserId() == guest; }, "the guest");
    game.FindWayToMap();
    EXPECT_TRUE(game.Player().GetIsAdDisable());
    EXPECT_TRUE(game.Backend().BooksOf(guest).adsDisabled);
    // The guest's 300 coins plus the pack's 1000, booked although another account was in when the
    // answer came.
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.coins, 1300);
    EXPECT_EQ(game.ShownBalances(), game.Backend().BooksOf(guest).balances);
}

}  // namespace
