/*
 * Checks when AdsManager lets banners and interstitials appear. Three sources decide together: the
 * level rules given to Init, the ad settings of the player's profile, and the books on the
 * backend, which can disable ads for a player. The fixture logs in first, then each test feeds in
 * rules and profile and looks at what the game shows. Absences are played by pausing the device
 * and moving the clock.
 */
#include "core/services/AdsManager.h"
#include "core/services/ServicesFixture.h"

namespace core {
namespace {

// By default every switch is on and there is no delay. The 300 is the absence from which no return
// interstitial is shown any more.
auth::Profile ProfileWithAds(bool showAd = true, int showAdAfter = 0) {
    auth::Profile profile;
    profile.mutable_ad()->set_showad(showAd);
    profile.mutable_ad()->set_showadafter(showAdAfter);
    profile.mutable_ad()->set_ad_after_seconds(300);
    profile.mutable_adfirststart()->set_showad(true);
    return profile;
}

struct AdsManagerTest : test::ServicesFixture {
    AdsManagerTest() { LogIn(); }

    // Also closes the ad it found, so that one absence cannot leave its interstitial to be counted
    // for the next.
    bool ClosesAnInterstitial() {
        game.Settle();
        const bool shown = game.IsShown("interstitialAd");
        game.PressBack();
        game.Settle();
        return shown;
    }

    // The UTC clock moves while the device is paused, so the manager learns of the absence only on
    // the return.
    bool ShowsAdAfter(std::chrono::seconds absence) {
        Get<engine::Device>().SetPaused(true);
        engine::Clock::Current().SetUtcNow(engine::Clock::Current().UtcNow() + absence);
        Get<engine::Device>().SetPaused(false);
        return ClosesAnInterstitial();
    }

    AdsManager& ads = Get<AdsManager>();
};

TEST_F(AdsManagerTest, OnlyAShortAbsenceIsFollowedByAnInterstitial) {
    ads.Init({});
    ads.SetProfileSettings(ProfileWithAds());
    // The window runs from 60 s inclusive to 300 s exclusive. The last row is a day plus 120 s: it
    // would fall inside if whole days were left out of the reckoning.
    for (const auto& [absence, shown] :
         {std::pair(59s, false), {60s, true}, {299s, true}, {300s, false}, {2h + 30s, false}, {24h + 2min, false}}) {
        EXPECT_EQ(ShowsAdAfter(absence), shown) << absence.count();
    }
    EXPECT_EQ(server.PlayerBooks().interstitialsSeen, 2);
    EXPECT_EQ(Get<PlayerController>().GetPlayerModel().TotalInterstitialAdsSeen().Value(), 2);

    // Two calls of Pause with 90 s between them also count as an absence, and 90 lies within the
    // window.
    ads.Pause();
    Skip(90s);
    ads.Pause();
    EXPECT_TRUE(ClosesAnInterstitial());
}

TEST_F(AdsManagerTest, TheReturnInterstitialNeedsAllTheRules) {
    ads.SetProfileSettings(ProfileWithAds());
    EXPECT_FALSE(ShowsAdAfter(90s));

    ads.Init({});
    auto withoutAd = ProfileWithAds();
    withoutAd.clear_ad();
    auto withoutFirstStart = ProfileWithAds();
    withoutFirstStart.clear_adfirststart();
    // An absence of 90 s would qualify, so it is the missing section or the switched-off ad that
    // keeps the interstitial away.
    for (const auth::Profile& profile : {withoutAd, withoutFirstStart, ProfileWithAds(false)}) {
        ads.SetProfileSettings(profile);
        EXPECT_FALSE(ShowsAdAfter(90s));
    }
}

TEST_F(AdsManagerTest, APlayerWithoutAdsSeesNone) {
    server.Seed([](backend::Books& books) { books.adsDisabled = true; });
    // The fixture's login came before the books were changed; a second one brings the change to
    // the client.
    LogIn();
    ads.Init({});
    ads.SetProfileSettings(ProfileWithAds());

    ads.ShowBannerIfAllowed();
    ads.ShowAdAfterStartGame();
    EXPECT_FALSE(ShowsAdAfter(90s));
    EXPECT_FALSE(game.IsShown("bannerAd"));
    // The start ad counts as dealt with even though the player saw none.
    EXPECT_TRUE(ads.IsShowedAdAfterStartGame());
}

TEST_F(AdsManagerTest, AdsBeginAfterTheProfilesDelay) {
    // Until a profile has brought its settings, ads are allowed.
    EXPECT_TRUE(ads.ShowAd());
    ads.SetProfileSettings(ProfileWithAds(false, 30));
    Skip(29s);
    ads.ShowBannerIfAllowed();
    EXPECT_FALSE(game.IsShown("bannerAd"));

    Skip(1s);
    ads.ShowBannerIfAllowed();
    EXPECT_TRUE(game.IsShown("bannerAd"));
}

// Another login, perhaps into another account, brings rules that keep ads off or start their own wait.
TEST_F(AdsManagerTest, AnEarlierLoginsDelaySwitchesNothingOnForTheNext) {
    // The first login's 30 s would run out 20 s after the second login, well inside the 39 s
    // skipped. With a later delay of 0 ads stay off for good; with 40 they begin exactly 40 s
    // after the second login.
    for (const int laterDelay : {0, 40}) {
        SCOPED_TRACE(laterDelay);
        ads.SetProfileSettings(ProfileWithAds(false, 30));
        Skip(10s);
        ads.SetProfileSettings(ProfileWithAds(false, laterDelay));
        Skip(39s);
        EXPECT_FALSE(ads.ShowAd());
        Skip(1s);
        EXPECT_EQ(ads.ShowAd(), laterDelay > 0);
    }
}

TEST_F(AdsManagerTest, TheStartInterstitialComesOnce) {
    ads.SetProfileSettings(ProfileWithAds());
    ads.ShowAdAfterStartGame();
    EXPECT_TRUE(ClosesAnInterstitial());
    ads.ShowAdAfterStartGame();
    EXPECT_FALSE(ClosesAnInterstitial());
}

TEST_F(AdsManagerTest, TheFirstRuleOfALevelDecides) {
    scratchCard::ResponseGetAdDto rules;
    // Level 5 has two rules and the first, with count 0, wins over the later 2. Level 6 has no
    // rule, which means no ad.
    for (const auto& [level, count] : {std::pair(5, 0), {5, 2}, {7, 1}}) {
        auto& rule = *rules.add_ads();
        rule.set_advlevel(level);
        rule.set_count(count);
    }
    ads.Init(rules);
    EXPECT_FALSE(ads.IsShowAdInLevel(5));
    EXPECT_FALSE(ads.IsShowAdInLevel(6));
    EXPECT_TRUE(ads.IsShowAdInLevel(7));

    // Another Init replaces the earlier rules instead of adding to them.
    ads.Init({});
    EXPECT_FALSE(ads.IsShowAdInLevel(7));
}

}  // namespace
}  // namespace core
