#pragma once

#include "core/audio/MusicManager.h"
#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
#include "core/player/SocialTokenStore.h"
#include "core/popups/WaitingCover.h"
#include "core/services/AdsManager.h"
#include "core/services/PurchaserManager.h"
#include "engine/Engine.h"
#include "platform/SocialLogin.h"

namespace core {

// The roads from a login button to the world map, shared by the boot screen and the settings. They hang on the run:
// once the backend has changed the account, the game follows, whichever screen asked. The waiting popup covers each
// call, so a second tap finds no button, and after any failure the screen is as it was.
class LoginFlow : public engine::Living {
public:
    static constexpr const char* GuestTokenKey = "GuestToken";
    static constexpr const char* kInvitation = "Join me in the Quillory for free and try to beat my score!!!";

    // Whose progress the merged account keeps.
    enum class Keep { Guest, Social };

    explicit LoginFlow(const engine::Container& services);

    void LogInAsGuest();

    // Asks the social network, merges the guest into its account or lets the player choose, and opens the map.
    // onAnswered runs when the backend has logged the player into the social account.
    void LogInSocially(engine::Action onAnswered = {});

    // Only the social network's own step. Nothing is called if the player cancels.
    void AskSocialNetwork(const engine::LifetimeRef& life,
                          std::function<void(const platform::LoginResult&)> onLoggedIn);
    void ReportSocialLogin();

    // Merges with the stored social token's account and takes the merged profile.
    engine::Task<> Merge(Keep keep, Client::Callback<auth::Profile> onMerged, engine::Action onFailure = {});

    // At the start of a run, by the stored token: makes again a merge that was left unanswered, or else logs in by the
    // token. A merge refused there was not made, and the start logs in by the token instead. The token is removed, and
    // asGuest runs, if the last login by it was left unanswered or the merge into a new account is refused: that
    // account may hold nothing of the guest's, who then goes on as before.
    void LogInByStoredToken(const engine::LifetimeRef& life, const std::string& token,
                            const Client::Callback<auth::Profile>& onLoggedIn, const engine::Action& onFailure,
                            const engine::Action& asGuest);

    // What follows every login once the account is settled.
    void TakeAccountSettings(const auth::Profile& profile);

    // Fetches the advertising rules and then opens the map.
    void EnterMap();

private:
    engine::Task<> MergeAs(Keep keep, SocialTokenStore::Unfinished mark, Client::Callback<auth::Profile> onMerged,
                           engine::Action onFailure);
    void SendMerge(const engine::LifetimeRef& life, Keep keep, const std::string& token,
                   const Client::Callback<auth::Profile>& onMerged, const OnFailure& onFailure);
    void OnLoginedGuestSucces(const auth::Profile& profile);
    void AuthCallback(const platform::LoginResult& result, const engine::Action& onAnswered);
    void OnLoginedSuccess(const auth::Profile& profile, bool wasPlaying);
    void OnMergeSuccess(const auth::Profile& profile);
    static void OnLoadedAdSettings();
    engine::Task<> LoadGameScene();
    void EnterMapAs(const auth::Profile& profile);
    void TakeProfile(const auth::Profile& profile);

    Client& _client;
    PlayerController& _player;
    SocialTokenStore& _tokens;
    PopupManager& _popups;
    WaitingCover& _cover;
    MusicManager& _music;
    AdsManager& _ads;
    PurchaserManager& _purchaser;
    platform::SocialLogin& _social;
    platform::Attribution& _attribution;
    engine::Preferences& _preferences;
    engine::SceneManager& _scenes;
};

}  // namespace core
