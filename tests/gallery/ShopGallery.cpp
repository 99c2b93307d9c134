/*
 * Pictures of the places where the player buys or collects: the popups for hearts and coins, the
 * store, the daily bonus and the bank. The daily bonus and bank tests seed the reward days before
 * the login, so that the guest arrives with them.
 */
#include <gtest/gtest.h>

#include "core/popups/models/StoreModels.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;

TEST(Gallery, StoreAndOffers) {
    test::GameDriver game;
    game.LogInAsGuest();
    game.ShowPopup(PopupNames::BUY_HEARTS_POUP, std::make_shared<core::BuyHeartsPopupModel>());
    game.SavePicture("buy_hearts");
    game.PressBack();

    game.ShowPopup(PopupNames::ERN_FREE_COINS, std::make_shared<core::ErnMoreCoinsModel>());
    game.SavePicture("earn_coins");
    game.Tap("earnCoins/toStore");
    game.Wait(1.5s);
    game.SavePicture("store");
    // Position 0 is the foot of the shelves.
    game.Find<engine::ScrollView>("store/shelves").SetNormalizedPosition(0);
    game.Wait(0.5s);
    game.SavePicture("store_bottom");

    // Going back from the store leads to the free coins popup, not straight to the map.
    game.PressBack();
    game.Wait(1s);
    game.SavePicture("free_coins");
}

TEST(Gallery, DailyBonus) {
    test::GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.rewardDaysCollected = 3; });
    game.LogInAsGuest();
    game.OpenDailyBonus();
    game.Wait(1s);
    game.SavePicture("daily_bonus");

    // Changed while the popup is open: it was drawn with three days collected, but the press on
    // Collect is answered from books with six.
    game.Backend().Seed([](backend::Books& books) { books.rewardDaysCollected = 6; });
    game.Tap("dailyBonus/collect");
    game.Wait(0.6s);
    game.SavePicture("daily_reward_wrapped");
    game.Wait(1.3s);
    game.SavePicture("daily_reward");
}

TEST(Gallery, Bank) {
    test::GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.rewardDaysCollected = 2; });
    game.LogInAsGuest();
    game.PlaceBankDoors();
    game.Tap("bankCashOut");
    for (const auto& [tab, picture] : {std::pair("coinsTab", "bank_coins"), std::pair("offersTab", "bank_offers"),
                                       std::pair("dailyTab", "bank_daily"), std::pair("cashOutTab", "bank_cash_out")}) {
        game.Tap(tab);
        game.Wait(0.5s);
        game.SavePicture(picture);
    }
}

}  // namespace
