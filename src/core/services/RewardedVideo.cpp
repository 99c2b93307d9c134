/*
 * Wraps the caller's payment in a reward handler that also tells the backend's client, and passes
 * it to the ad manager.
 */
#include "core/services/RewardedVideo.h"

#include "core/player/PlayerController.h"
#include "core/services/AdMediationManager.h"

namespace core {

void PlayRewardedVideo(const engine::Container& services, const engine::LifetimeRef& life, engine::Action pay,
                       engine::Action onDropped, AdCount count) {
    // Holds the client by reference, so the client must outlive the showing. Either value of count
    // raises the counter once for each reward.
    const auto onReward = [&client = services.Resolve<Client>(), pay = std::move(pay), count] {
        if (count == AdCount::BeforePay) {
            client.ScratchIncrementRewardAdCounter();
        }
        pay();
        if (count == AdCount::AfterPay) {
            client.ScratchIncrementRewardAdCounter();
        }
    };
    services.Resolve<AdMediationManager>().ShowRewardedAd(life, onReward, std::move(onDropped));
    services.Resolve<PlayerController>().ChangeTotalRewardedAdsSeenCount(1);
}

}  // namespace core
