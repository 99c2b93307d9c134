/*
 * Requests ads from AdMediationManager and plays the ad kit's side through a simulated one. Each
 * rewarded request leaves its name in outcomes as paid or dropped, so the list shows both who was
 * answered and in which order. Ads load only while the game settles, so a test that needs a ready
 * ad settles first. The last test drives reloads by raising kit notifications and moving the
 * clock.
 */
#include "core/services/AdMediationManager.h"
#include "core/services/ServicesFixture.h"
#include "platform/simulated/SimulatedAds.h"
#include "platform/simulated/SimulatedAttribution.h"

namespace core {
namespace {

using platform::AdFormat;
using testing::ElementsAre;

struct AdMediationManagerTest : test::ServicesFixture {
    void Request(const std::string& name) {
        manager.ShowRewardedAd(
            game.Life(), [this, name] { outcomes.push_back(name + " paid"); },
            [this, name] { outcomes.push_back(name + " dropped"); });
    }

    // Brackets the wait: for 2 s, nothing may load by 1.5 s and exactly one load must have started
    // by 2 s. It ends on that load, so the following call measures from there.
    void ExpectNextLoadAfter(AdFormat format, engine::Seconds wait) {
        const int loads = kit.LoadCount(format);
        Skip(wait - 0.5s);
        EXPECT_EQ(kit.LoadCount(format), loads) << wait.count();
        Skip(0.5s);
        EXPECT_EQ(kit.LoadCount(format), loads + 1) << wait.count();
    }

    AdMediationManager& manager = Get<AdMediationManager>();
    platform::SimulatedAds& kit = Get<platform::SimulatedAds>();
    std::vector<std::string> outcomes;
};

TEST_F(AdMediationManagerTest, AVideoPaysOnlyTheRequestThatShowedIt) {
    Request("too early");
    EXPECT_THAT(outcomes, testing::IsEmpty());
    game.Settle();

    Request("abandoned");
    game.Tap("rewardedAd/close");
    game.Settle();

    kit.script.rewarded.displayFails = true;
    Request("broken");
    game.Settle();
    kit.script.rewarded.displayFails = false;

    Request("watched");
    // Asked for while the video of "watched" is still up, so it is dropped at once, ahead of that
    // payment.
    Request("meanwhile");
    game.Tap("rewardedAd/accept");
    // A repeated reward finds no request waiting and must not pay "watched" twice.
    kit.notifications.rewarded.rewardReceived.Raise("again");

    EXPECT_THAT(outcomes, ElementsAre("too early dropped", "abandoned dropped", "broken dropped", "meanwhile dropped",
                                      "watched paid"));
}

TEST_F(AdMediationManagerTest, ARequesterThatIsGoneIsNotCalledAndBlocksNobody) {
    game.Settle();
    engine::Lifetime screen;
    manager.ShowRewardedAd(screen, [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    // The requester ends while its video is up: neither callback may run, yet the manager must
    // become free for the next request.
    screen.End();
    game.Tap("rewardedAd/accept");
    game.Settle();

    Request("next");
    game.Tap("rewardedAd/accept");
    EXPECT_THAT(outcomes, ElementsAre("next paid"));
}

TEST_F(AdMediationManagerTest, EveryRequestAndEveryFinishedVideoIsReported) {
    using Parameters = platform::Attribution::Parameters;
    const Parameters interstitial{{"af_content_type", "Interstitial"}};
    const Parameters video{{"af_content_type", "RewardedAd"}};
    // Requested before any ad has loaded, so it counts as a start but never as a finish.
    manager.ShowInterstitial();
    game.Settle();
    EXPECT_FALSE(game.IsShown("interstitialAd"));
    Request("watched");
    game.Tap("rewardedAd/accept");

    const auto& events = Get<platform::SimulatedAttribution>().Events();
    EXPECT_THAT(events.Named("af_ad_start"), ElementsAre(interstitial, video));
    EXPECT_THAT(events.Named("af_ad_finish"), ElementsAre(video));
}

TEST_F(AdMediationManagerTest, FailedLoadsWaitEverLongerUntilEitherUnitLoads) {
    game.Settle();
    kit.script.interstitial.loadFails = true;
    // Hiding an ad makes the manager load the next one; that load fails and starts the first wait.
    kit.notifications.interstitial.hidden.Raise("unit");
    game.Settle();
    for (const int wait : {2, 4, 8, 16, 32, 64, 64}) {
        ExpectNextLoadAfter(AdFormat::Interstitial, engine::Seconds(wait));
    }

    // A loaded rewarded ad resets the count that both formats share, but not the wait already
    // running: 64 s still pass, and only the failure after that waits 2 s again.
    kit.notifications.rewarded.loaded.Raise("unit");
    ExpectNextLoadAfter(AdFormat::Interstitial, 64s);
    ExpectNextLoadAfter(AdFormat::Interstitial, 2s);
}

}  // namespace
}  // namespace core
