#include "core/services/RewardedVideo.h"

#include "core/player/PlayerController.h"
#include "core/services/AdMediationManager.h"

namespace core {

void PlayRewardedVideo(const engine::Container& services, const engine::LifetimeRef& life, engine::Action pay,
                       engine::Action onDropped) {
    const auto onReward = [&client = services.Resolve<Client>(), pay = std::move(pay)] {
        client.ScratchIncrementRewardAdCounter();
        pay();
    };
    services.Resolve<AdMediationManager>().ShowRewardedAd(life, onReward, std::move(onDropped));
    services.Resolve<PlayerController>().ChangeTotalRewardedAdsSeenCount(1);
}

}  // namespace core
