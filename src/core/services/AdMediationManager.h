#pragma once

#include <optional>

#include "core/services/ServiceSettings.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"

namespace core {

// The game's only contact with the ad kit. It keeps an interstitial and a video loaded and shows what it is asked to;
// whether the player may be shown an ad is for the AdsManager to say.
class AdMediationManager : public engine::Living {
public:
    AdMediationManager(platform::AdMediation& kit, platform::Attribution& attribution, const ServiceSettings& settings);

    void ShowBanner() { _kit.ShowBanner(GetBannerAdID()); }
    void HideBanner() { _kit.HideBanner(GetBannerAdID()); }

    // Shows nothing if none is ready.
    void ShowInterstitial();

    // Exactly one of the two runs, once, and never before this has returned. A request is dropped if no video is ready,
    // another is showing, or the player closes it early. Give it a lifetime that outlasts the video: a popup's own, not
    // that of its showing.
    void ShowRewardedAd(engine::LifetimeRef life, engine::Action onReward, engine::Action onDropped = {});

    // For every video that earns its reward, whoever asked for it. Pay in ShowRewardedAd's callback, not here.
    const engine::Event<>& OnRewardReadyForClaim() const { return _onRewardReadyForClaim; }

    void ShowMeditationDebugger() { _kit.ShowDebugger(); }

    const std::string& GetBannerAdID() const { return _adUnits.banner; }
    const std::string& GetInterstitialAdID() const { return _adUnits.interstitial; }
    const std::string& GetRewardedAdID() const { return _adUnits.rewarded; }

private:
    struct VideoRequest {
        engine::LifetimeRef life;
        engine::Action onReward;
        engine::Action onDropped;
    };

    void HandleSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBanner();
    void KeepLoaded(const platform::AdMediation::UnitNotifications& unit, const engine::Action& load);
    void OnRewardedAdReceivedRewardEvent();
    void DropVideoRequest();

    platform::AdMediation& _kit;
    platform::Attribution& _attribution;
    const AdUnitIds _adUnits;
    // Load failures in a row, of both units together.
    int _retryAttempt = 0;
    // The request whose video is showing and has not paid yet.
    std::optional<VideoRequest> _videoRequest;
    engine::Event<> _onRewardReadyForClaim;
};

}  // namespace core
