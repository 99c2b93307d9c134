/*
 * Shows a rewarded ad and, once the reward is earned, counts it through the client before running
 * the caller's payment.
 */
#include "meta/popups/coins/RewardedVideo.h"

#include "core/player/PlayerController.h"
#include "core/services/AdMediationManager.h"

namespace meta {

void PlayRewardedVideo(const engine::Container& services, const engine::LifetimeRef& life, engine::Action pay) {
    // The client is held by reference and must outlive the ad. The payment is called without a
    // check, so it must not be empty.
    const auto onReward = [&client = services.Resolve<core::Client>(), pay = std::move(pay)] {
        client.ScratchIncrementRewardAdCounter();
        pay();
    };
    services.Resolve<core::AdMediationManager>().ShowRewardedAd(life, onReward);
    services.Resolve<core::PlayerController>().ChangeTotalRewardedAdsSeenCount(1);
}

}  // namespace meta
