/*
 * Holds the advertising rules that a login hands over and decides from them whether an
 * interstitial or banner may go to AdMediationManager. Pause signals come from the device or from
 * Pause, and both meet in OnApplicationPause, which stamps the departure and on return measures
 * the absence. The game's start and a return share ShowAdAfterTime, which also does the counting.
 * The setters have to run before a return can earn an ad, since a missing rule blocks it there.
 */
#include "core/services/AdsManager.h"

#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "core/services/AdMediationManager.h"
#include "engine/base/Log.h"

namespace core {

AdsManager::AdsManager(AdMediationManager& mediation, PlayerController& player, Client& client,
                       const engine::Device& device)
    : _mediation(mediation), _player(player), _client(client) {
    device.OnPause().Subscribe(Life(), [this](bool paused) { OnApplicationPause(paused); });
}

void AdsManager::Init(const scratchCard::ResponseGetAdDto& data) {
    _isAdsInited = true;
    _ads.assign(data.ads().begin(), data.ads().end());
}

void AdsManager::AskForRules(engine::LifetimeRef life, engine::Action onAnswered) {
    // Renewing ends the previous ask's lifetime, so its late answer skips Init but still runs its
    // own onAnswered.
    const engine::LifetimeRef latest = _rulesAsked.Renew();
    _client.GetAdShowSettings(life, [this, latest, onAnswered](const scratchCard::ResponseGetAdDto& rules) {
        if (latest.Alive()) {
            Init(rules);
        }
        engine::Invoke(onAnswered);
    });
}

void AdsManager::SetShowAdSettings(std::optional<auth::Ad> profileAd) {
    _showAdSettings = std::move(profileAd);
    // The rules of an earlier login, and so perhaps of another account, switch nothing on for this one.
    const engine::LifetimeRef timer = _showAdAfter.Renew();
    if (_showAdSettings && _showAdSettings->showadafter() > 0) {
        engine::After(timer, std::chrono::seconds(_showAdSettings->showadafter()), [this] { ChangeGuestSettings(); });
    }
}

void AdsManager::SetShowAdsAfterStartGameSettings(std::optional<auth::AdFirstStart> profileAdFirstStart) {
    _adSettingsAfterStartGame = std::move(profileAdFirstStart);
}

void AdsManager::SetProfileSettings(const auth::Profile& profile) {
    SetShowAdSettings(profile.has_ad() ? std::optional(profile.ad()) : std::nullopt);
    SetShowAdsAfterStartGameSettings(profile.has_adfirststart() ? std::optional(profile.adfirststart()) : std::nullopt);
}

bool AdsManager::AreAdsAllowed() const {
    return !_player.GetIsAdDisable() && ShowAd();
}

bool AdsManager::IsShowAdInLevel(int level) const {
    // The first entry for a level decides; a level without an entry, or with a count of zero, gets
    // no ad.
    const auto rule = std::ranges::find(_ads, level, &scratchCard::AdDto::advlevel);
    return rule != _ads.end() && rule->count() > 0;
}

void AdsManager::ShowBannerIfAllowed() {
    if (AreAdsAllowed()) {
        _mediation.ShowBanner();
    }
}

void AdsManager::ShowAdAfterStartGame() {
    // The flag is set before the rules are looked at, so a first call made while ads are not
    // allowed uses up the run's only chance.
    const bool isFirstCall = !std::exchange(_isShowedAdAfterStartGame, true);
    if (isFirstCall && AreAdsAllowed() && _adSettingsAfterStartGame && _adSettingsAfterStartGame->showad()) {
        ShowAdAfterTime();
    }
}

void AdsManager::Pause() {
    _pause = !_pause;
    engine::Log::Info("{}", engine::BoolText(_pause));
    OnApplicationPause(_pause);
}

void AdsManager::OnApplicationPause(bool paused) {
    const engine::UtcTime now = engine::Clock::Current().UtcNow();
    if (paused) {
        _dataStartSleep = now;
    } else if (IsAdDueAfter(now - _dataStartSleep)) {
        ShowAdAfterTime();
    }
}

bool AdsManager::IsAdDueAfter(std::chrono::milliseconds absence) const {
    // AreAdsAllowed lets ads through when _showAdSettings is empty, but the window below reads it,
    // so here its absence means no ad.
    const bool hasRules = _isAdsInited && _showAdSettings && _adSettingsAfterStartGame;
    // With ad_after_seconds at 300, absences of 60 s and 299 s are followed by an ad, 59 s and 300
    // s are not; at 60 or less the window is empty.
    return hasRules && AreAdsAllowed() && absence >= START_AD_AFTER &&
           absence < std::chrono::seconds(_showAdSettings->ad_after_seconds());
}

void AdsManager::ChangeGuestSettings() {
    if (_showAdSettings) {
        _showAdSettings->set_showad(true);
    }
}

void AdsManager::ShowAdAfterTime() {
    _client.ScratchIncrementAdCounter();
    _mediation.ShowInterstitial();
    _player.ChangeTotalInterstitialAdsSeenCount(1);
}

}  // namespace core
