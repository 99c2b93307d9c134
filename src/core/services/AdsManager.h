#pragma once

#include <optional>
#include <vector>

#include <protocol/auth.pb.h>
#include <protocol/scratch_card.pb.h>

#include "engine/storage/Device.h"
#include "engine/time/Clock.h"

namespace core {

class AdMediationManager;
class Client;
class PlayerController;

// Keeps the backend's advertising rules, and greets a player who returns after a short absence with an interstitial.
class AdsManager : public engine::Living {
public:
    // The shortest absence that is followed by an interstitial.
    static constexpr std::chrono::seconds START_AD_AFTER{60};

    AdsManager(AdMediationManager& mediation, PlayerController& player, Client& client, const engine::Device& device);

    // The three are handed over at every login. A profile may lack either of its two.
    void Init(const scratchCard::ResponseGetAdDto& data);
    // Asks for the table of the login now, and takes it as Init does; onAnswered follows either way. Each ask ends the
    // one before it, so that an earlier login's table, answered late, does not replace a later one's.
    void AskForRules(engine::LifetimeRef life, engine::Action onAnswered = {});
    void SetShowAdSettings(std::optional<auth::Ad> profileAd);
    void SetShowAdsAfterStartGameSettings(std::optional<auth::AdFirstStart> profileAdFirstStart);
    // Both of the profile's, as far as it has them.
    void SetProfileSettings(const auth::Profile& profile);

    // Whether the rules allow ads now.
    bool ShowAd() const { return !_showAdSettings || _showAdSettings->showad(); }
    // The same, and the player's ads are not disabled.
    bool AreAdsAllowed() const;
    // Whether an interstitial follows the win of that level.
    bool IsShowAdInLevel(int level) const;

    void ShowBannerIfAllowed();

    // The interstitial at the start of the game, once in a run at most.
    void ShowAdAfterStartGame();
    bool IsShowedAdAfterStartGame() const { return _isShowedAdAfterStartGame; }

    // Each call acts as leaving the game or as coming back to it, in turn.
    void Pause();

private:
    void OnApplicationPause(bool paused);
    bool IsAdDueAfter(std::chrono::milliseconds absence) const;
    void ChangeGuestSettings();
    void ShowAdAfterTime();

    AdMediationManager& _mediation;
    PlayerController& _player;
    Client& _client;
    std::vector<scratchCard::AdDto> _ads;
    std::optional<auth::Ad> _showAdSettings;
    std::optional<auth::AdFirstStart> _adSettingsAfterStartGame;
    engine::UtcTime _dataStartSleep;
    bool _isAdsInited = false;
    bool _isShowedAdAfterStartGame = false;
    bool _pause = false;
    // The wait of the last login's rules before they allow ads.
    engine::Lifetime _showAdAfter{Life()};
    // The last ask for the table.
    engine::Lifetime _rulesAsked{Life()};
};

}  // namespace core
