/*
 * One player meets the sheets and adverts of the outside services in turn, and each is pictured.
 * It is a single run from the boot screen to the map, into a level and back, so the order matters:
 * each step dismisses what it opened, or that would lie over the button that the next step taps.
 */
#include <gtest/gtest.h>

#include "core/services/AdMediationManager.h"
#include "support/game/GameDriver.h"

namespace {

// The outside services' stand-ins, each where the player meets it.
TEST(Gallery, ServiceSheets) {
    test::GameDriver game;
    game.Launch();
    // Seeded before the guest logs in, so that the account comes up with these books: with three
    // levels done, level 4 is the next to start further down.
    game.Backend().Seed([](backend::Books& books) {
        books.levelsCompleted = 3;
        books.tutorialStep = 5;
        books.balances.coins = 100;
        books.balances.piggyBank = 45;
    });
    game.Tap("boot/social");
    game.WaitFor("loginSheet/accept");
    game.Wait(1s);
    game.SavePicture("service_login_sheet");
    game.Tap("loginSheet/cancel");

    game.LogInAsGuest();
    game.WaitForMap();
    // The first video and the first offers take a moment to load.
    game.Wait(3s);

    game.Tap("mapTopBar/coins");
    game.TapPack("Smart");
    game.WaitFor("purchaseSheet/accept");
    game.Wait(1s);
    game.SavePicture("service_purchase_sheet");
    game.Tap("purchaseSheet/cancel");
    game.Tap("store/close");
    game.WaitUntilGone("store");
    // Closing the store may bring up the free coins popup, which has to go before the map's bottom
    // bar is tapped.
    if (game.IsShown("freeCoins")) {
        game.PressBack();
        game.WaitUntilGone("freeCoins");
    }

    game.Tap("mapBottomBar/offers");
    game.WaitFor("offerwall/complete");
    game.Wait(1s);
    game.SavePicture("service_offerwall");
    game.Tap("offerwall/close");
    game.WaitUntilGone("offerwall");

    game.Tap("piggyBank");
    game.WaitFor("rewardedAd");
    game.Wait(2s);
    game.SavePicture("service_rewarded_video");
    game.Tap("rewardedAd/close");
    game.WaitUntilGone("rewardedAd");

    // The interstitial and the banner are asked of the service itself, so that the pictures need
    // not wait for the game to bring them.
    auto& ads = game.Service<core::AdMediationManager>();
    ads.ShowInterstitial();
    game.WaitFor("interstitialAd/accept");
    game.Wait(1s);
    game.SavePicture("service_interstitial");
    game.Tap("interstitialAd/accept");
    game.WaitUntilGone("interstitialAd");

    game.StartLevel(4);
    ads.ShowBanner();
    game.WaitFor("bannerAd");
    game.WaitForWheel();
    game.Wait(1s);
    game.SavePicture("service_banner");
    // No tap closes the banner here, so the test that showed it also hides it.
    ads.HideBanner();
    game.Tap("backToMap");
    game.WaitForMap();

    // Last, as the login that it asks for first changes the account.
    game.Tap("invite");
    game.Tap("loginRequest/logIn");
    game.Tap("loginSheet/accept");
    game.WaitFor("invitationSheet/accept");
    game.Wait(1s);
    game.SavePicture("service_invitation_sheet");
    game.Tap("invitationSheet/cancel");
    game.WaitUntilGone("loginRequest");
}

}  // namespace
