/*
 * Plays the part of an advertisement kit: loads and failures are posted as later answers, and
 * shown advertisements are overlays that the player closes. Load marks a format as loaded and Show
 * uses that mark up, so every display needs a load of its own. The script decides which steps
 * fail. The banner goes its own way: the wish to see it is kept apart from its overlay, which may
 * arrive later.
 */
#include "platform/simulated/SimulatedAds.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/time/Dispatcher.h"
#include "engine/widgets/Panel.h"
#include "platform/simulated/sheets/VideoSheet.h"

namespace platform {

void SimulatedAds::Initialize(const std::string& /*sdkKey*/) {
    engine::Post(Life(), [this] {
        // Looked up when the posted call runs, so the script can still be changed after Initialize
        // returns.
        if (!script.neverInitializes) {
            notifications.initialized.Raise();
        }
    });
}

void SimulatedAds::Load(AdFormat format, const std::string& unitId) {
    ++_units[format].loads;
    engine::Post(Life(), [this, format, unitId] {
        // A failed load also clears what an earlier load left.
        _units[format].loaded = !ScriptOf(format).loadFails;
        if (_units[format].loaded) {
            NotificationsOf(format).loaded.Raise(unitId);
        } else {
            NotificationsOf(format).loadFailed.Raise(unitId, kNoFill);
        }
    });
}

bool SimulatedAds::IsReady(AdFormat format, const std::string& /*unitId*/) const {
    // Follows the script as it is now: turning loadFails on makes a loaded advertisement unready
    // at once.
    return _units[format].loaded && !ScriptOf(format).loadFails;
}

void SimulatedAds::Show(AdFormat format, const std::string& unitId) {
    // The exchange comes first, so the load is used up even when the script makes the display
    // fail. After one Load, a first Show plays and a second ends in displayFailed, with the count
    // of shows still at 1.
    if (!std::exchange(_units[format].loaded, false) || ScriptOf(format).displayFails) {
        engine::Post(Life(),
                     [this, format, unitId] { NotificationsOf(format).displayFailed.Raise(unitId, kDisplayError); });
        return;
    }
    ++_units[format].shows;
    if (format == AdFormat::Rewarded) {
        PlayVideo(unitId);
    } else {
        PlayInterstitial(unitId);
    }
}

void SimulatedAds::CreateBanner(const std::string& unitId, BannerPosition /*position*/, engine::Color background) {
    LoadBanner(unitId, background);
}

void SimulatedAds::ShowBanner(const std::string& /*unitId*/) {
    SetBannerWanted(true);
}

void SimulatedAds::HideBanner(const std::string& /*unitId*/) {
    SetBannerWanted(false);
}

void SimulatedAds::ShowDebugger() {
    engine::Log::Info("[SimulatedAds] Interstitials: {} loads, {} shown. Videos: {} loads, {} shown.",
                      LoadCount(AdFormat::Interstitial), ShowCount(AdFormat::Interstitial),
                      LoadCount(AdFormat::Rewarded), ShowCount(AdFormat::Rewarded));
}

const SimulatedAds::UnitScript& SimulatedAds::ScriptOf(AdFormat format) const {
    // Whatever is not Rewarded counts as an interstitial, here and in NotificationsOf.
    return format == AdFormat::Rewarded ? script.rewarded : script.interstitial;
}

AdMediation::UnitNotifications& SimulatedAds::NotificationsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? notifications.rewarded : notifications.interstitial;
}

// The unit id is taken by value because it is used after the waits, when the caller's string may
// be gone.
engine::Task<> SimulatedAds::PlayInterstitial(std::string unitId) {
    // The cast throws std::bad_cast if the overlay's root is of another type, so the layout and
    // this code must change together.
    auto& sheet = dynamic_cast<ServiceSheet&>(*co_await ShowOverlay(Life(), "InterstitialAd"));
    co_await sheet.WaitForAnswer();
    notifications.interstitial.hidden.Raise(unitId);
}

// The reward comes as the player leaves, so that the game shows it being paid on an uncovered screen.
engine::Task<> SimulatedAds::PlayVideo(std::string unitId) {
    auto& video = dynamic_cast<VideoSheet&>(*co_await ShowOverlay(Life(), "RewardedAd"));
    video.Play();
    co_await video.WaitForAnswer();
    // A player who leaves before the end gets no reward, and only hidden is raised.
    if (video.HasEnded()) {
        engine::Guarded([&] { notifications.rewarded.rewardReceived.Raise(unitId); });
    }
    notifications.rewarded.hidden.Raise(unitId);
}

engine::Task<> SimulatedAds::LoadBanner(std::string unitId, engine::Color background) {
    auto& banner = dynamic_cast<engine::Panel&>(*co_await ShowOverlay(Life(), "BannerAd"));
    if (script.bannerFails) {
        banner.Destroy();
        notifications.bannerLoadFailed.Raise(unitId, kNoFill);
        co_return;
    }
    banner.SetColor(background);
    _banner = &banner;
    // ShowBanner or HideBanner may have been called while the overlay was loading. Their wish was
    // only noted then, and takes effect here.
    SetBannerWanted(_bannerWanted);
}

void SimulatedAds::SetBannerWanted(bool wanted) {
    _bannerWanted = wanted;
    if (_banner) {
        _banner->SetActive(wanted);
        // The stage gives up the banner's height at the bottom while it is shown, and gets it back
        // when it is hidden.
        engine::Stage::Current().SetBottomInset(wanted ? _banner->height() : 0);
    }
}

}  // namespace platform
