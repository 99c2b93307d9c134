/*
 * Drives the two popups that pay coins for a rewarded video, and the chain of popups that opens
 * when a booster cannot be paid for. The fixture logs in as a guest, and its helpers raise an
 * offer directly, so a test decides when it appears. Results are read from the backend's books and
 * from the player's own counters.
 */
#include <gmock/gmock.h>

#include "core/popups/models/StoreModels.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;

class CoinOffersTest : public testing::Test {
protected:
    CoinOffersTest() { game.LogInAsGuest(); }

    void OfferFreeCoins() {
        game.ShowPopup(PopupNames::FREE_COINS_POPUP, std::make_shared<core::FreeMoneyPopupModel>());
    }
    void OfferMoreCoins() { game.ShowPopup(PopupNames::ERN_FREE_COINS, std::make_shared<core::ErnMoreCoinsModel>()); }

    test::GameDriver game;
};

TEST_F(CoinOffersTest, AWatchedVideoPaysOnceHoweverManyWereAbandonedBeforeIt) {
    OfferFreeCoins();
    EXPECT_EQ(game.Text("freeCoins/video"), "VIDEO +25");
    game.Tap("freeCoins/video");
    EXPECT_FALSE(game.IsOpen(PopupNames::FREE_COINS_POPUP));
    game.AbandonVideo();
    OfferMoreCoins();
    game.Tap("earnCoins/video");
    game.AbandonVideo();
    EXPECT_EQ(game.Books().balances.coins, 300);

    OfferFreeCoins();
    game.Tap("freeCoins/video");
    game.WatchVideo();
    EXPECT_EQ(game.Books().balances.coins, 325);

    OfferMoreCoins();
    game.Tap("earnCoins/video");
    game.WatchVideo();
    EXPECT_EQ(game.Books().balances.coins, 350);
    EXPECT_EQ(game.Player().GetCoinsValue(), 350);
    EXPECT_EQ(game.Books().rewardedVideosSeen, 2);
    // The books count the two videos watched to the end, while the player's total of 4 matches two
    // abandoned plus two watched.
    EXPECT_EQ(game.Player().GetPlayerModel().TotalRewardedAdsSeen().Value(), 4);
}

TEST_F(CoinOffersTest, ABoosterThatCannotBePaidForLeadsOnToTheStoreAndTheOfferwall) {
    game.Quit();
    // Replaces the whole set of balances while the game is not running, so the next start meets a
    // player who cannot pay for the wand.
    game.Backend().Seed([](backend::Books& books) { books.balances = {.hearts = 1}; });
    game.ReturnToLevel(12);
    game.Tap("wand");
    game.Tap("earnCoins/toStore");
    game.Tap("store/close");
    game.Tap("freeCoins/offers");
    game.Tap("offerwall/close");

    EXPECT_FALSE(game.IsShown("earnCoins"));
    EXPECT_FALSE(game.IsOpen(PopupNames::FREE_COINS_POPUP));
}

}  // namespace
