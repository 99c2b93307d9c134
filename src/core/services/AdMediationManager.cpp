/*
 * Starts the ad kit and, once it reports that it is initialized, keeps an interstitial and a
 * rewarded video loaded and creates the banner. A showing that ends or fails leads straight to the
 * next load, a failed load to another one after a growing delay. One video request at a time is
 * kept in _videoRequest. The kit's notifications take it out before they call back, so that it
 * gets at most one of its two callbacks.
 */
#include "core/services/AdMediationManager.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Dispatcher.h"

namespace core {
namespace {

using platform::AdFormat;

// The wait before another load doubles this many times, up to 64 seconds.
constexpr int kMostDoublings = 6;
constexpr const char* kContentType = "af_content_type";

}  // namespace

AdMediationManager::AdMediationManager(platform::AdMediation& kit, platform::Attribution& attribution,
                                       const ServiceSettings& settings)
    : _kit(kit), _attribution(attribution), _adUnits(settings.adUnits) {
    // Subscribed before Initialize, so that the notification is not missed even if it comes during
    // that call.
    _kit.On().initialized.Subscribe(Life(), [this] { HandleSdkInitialized(); });
    _kit.Initialize(settings.mediationSdkKey);
}

void AdMediationManager::ShowInterstitial() {
    // Sent for each request, whether or not an ad is ready.
    _attribution.SendEvent("af_ad_start", {{kContentType, "Interstitial"}});
    if (_kit.IsReady(AdFormat::Interstitial, GetInterstitialAdID())) {
        _kit.Show(AdFormat::Interstitial, GetInterstitialAdID());
    }
}

void AdMediationManager::ShowRewardedAd(engine::LifetimeRef life, engine::Action onReward, engine::Action onDropped) {
    _attribution.SendEvent("af_ad_start", {{kContentType, "RewardedAd"}});
    if (_videoRequest || !_kit.IsReady(AdFormat::Rewarded, GetRewardedAdID())) {
        // Posted, so that the caller hears of the refusal after this method has returned. A
        // request that is already running keeps its place.
        engine::Post(life, [onDropped = std::move(onDropped)] { engine::Invoke(onDropped); });
        return;
    }
    // Stored before Show, so that a notification during that call finds it.
    _videoRequest = {std::move(life), std::move(onReward), std::move(onDropped)};
    _kit.Show(AdFormat::Rewarded, GetRewardedAdID());
}

void AdMediationManager::HandleSdkInitialized() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBanner();
}

void AdMediationManager::InitializeInterstitialAds() {
    KeepLoaded(_kit.On().interstitial, [this] { _kit.Load(AdFormat::Interstitial, GetInterstitialAdID()); });
}

void AdMediationManager::InitializeRewardedAds() {
    const auto& unit = _kit.On().rewarded;
    KeepLoaded(unit, [this] { _kit.Load(AdFormat::Rewarded, GetRewardedAdID()); });
    unit.rewardReceived.Subscribe(Life(), [this](const std::string&) { OnRewardedAdReceivedRewardEvent(); });
    // After a reward the request is already gone, so the hiding that follows drops nothing.
    unit.hidden.Subscribe(Life(), [this](const std::string&) { DropVideoRequest(); });
    unit.displayFailed.Subscribe(Life(), [this](const std::string&, int) { DropVideoRequest(); });
}

void AdMediationManager::InitializeBanner() {
    _kit.On().bannerLoadFailed.Subscribe(
        Life(), [](const std::string& unitId, int errorCode) { engine::Log::Info("{0} ->  {1}", unitId, errorCode); });
    _kit.CreateBanner(GetBannerAdID(), platform::BannerPosition::BottomCenter, Qt::white);
}

void AdMediationManager::KeepLoaded(const platform::AdMediation::UnitNotifications& unit, const engine::Action& load) {
    unit.loaded.Subscribe(Life(), [this](const std::string&) { _retryAttempt = 0; });
    unit.loadFailed.Subscribe(Life(), [this, load](const std::string&, int) {
        ++_retryAttempt;
        // Failures in a row wait 2, 4, 8 seconds and so on. From the sixth on the shift stays at
        // 6.
        engine::After(Life(), engine::Seconds(1 << std::min(kMostDoublings, _retryAttempt)), load);
    });
    unit.displayFailed.Subscribe(Life(), [load](const std::string&, int) { load(); });
    unit.hidden.Subscribe(Life(), [load](const std::string&) { load(); });
    load();
}

void AdMediationManager::OnRewardedAdReceivedRewardEvent() {
    _attribution.SendEvent("af_ad_finish", {{kContentType, "RewardedAd"}});
    if (const auto request = std::exchange(_videoRequest, std::nullopt); request && request->life.Alive()) {
        engine::Invoke(request->onReward);
    }
    // Raised even if no request was there or its life has ended.
    _onRewardReadyForClaim.Raise();
}

void AdMediationManager::DropVideoRequest() {
    if (const auto request = std::exchange(_videoRequest, std::nullopt); request && request->life.Alive()) {
        engine::Invoke(request->onDropped);
    }
}

}  // namespace core
