#include "core/login/LoginFlow.h"

#include "core/Scene.h"
#include "core/popups/models/LoginModels.h"

namespace core {
namespace {

using Unfinished = SocialTokenStore::Unfinished;

// The backend opens an account at its first login, so one from this very minute holds no progress to ask about.
bool IsNewAccount(const auth::Profile& profile) {
    using std::chrono::floor;
    using std::chrono::minutes;
    const engine::UtcTime created{std::chrono::milliseconds(profile.createdate())};
    return floor<minutes>(created) == floor<minutes>(engine::Clock::Current().UtcNow());
}

}  // namespace

LoginFlow::LoginFlow(const engine::Container& services)
    : _client(services.Resolve<Client>()),
      _player(services.Resolve<PlayerController>()),
      _tokens(services.Resolve<SocialTokenStore>()),
      _popups(services.Resolve<PopupManager>()),
      _cover(services.Resolve<WaitingCover>()),
      _music(services.Resolve<MusicManager>()),
      _ads(services.Resolve<AdsManager>()),
      _purchaser(services.Resolve<PurchaserManager>()),
      _social(services.Resolve<platform::SocialLogin>()),
      _attribution(services.Resolve<platform::Attribution>()),
      _preferences(services.Resolve<engine::Preferences>()),
      _scenes(services.Resolve<engine::SceneManager>()) {}

void LoginFlow::LogInAsGuest() {
    _client.TryLogin(
        Life(), [this, waiting = _cover.ForAnswer()](const auth::Profile& profile) { OnLoginedGuestSucces(profile); });
}

void LoginFlow::OnLoginedGuestSucces(const auth::Profile& profile) {
    _preferences.SetInt(GuestTokenKey, 1);
    _preferences.Save();
    TakeProfile(profile);
    EnterMapAs(profile);
}

void LoginFlow::LogInSocially(engine::Action onAnswered) {
    AskSocialNetwork(Life(), [this, onAnswered = std::move(onAnswered)](const platform::LoginResult& result) {
        AuthCallback(result, onAnswered);
    });
}

void LoginFlow::AskSocialNetwork(const engine::LifetimeRef& life,
                                 std::function<void(const platform::LoginResult&)> onLoggedIn) {
    _music.PlaySound(SoundsNames::MenuButtonClick);
    const auto onResult = [this, onLoggedIn, waiting = _cover.ForPlayer()](const platform::LoginResult& result) {
        waiting.End();
        // The kit may remember an earlier login although the player has cancelled this one.
        if (_social.IsLoggedIn() && !result.accessToken.empty()) {
            onLoggedIn(result);
        } else {
            engine::Log::Info("User cancelled login");
        }
    };
    _social.LogInWithReadPermissions(life, {"public_profile", "email"}, onResult);
}

void LoginFlow::ReportSocialLogin() {
    _attribution.SendEvent("af_login");
    _attribution.SendEvent("af_complete_registration", {{"af_registration_method", "Facebook"}});
}

engine::Task<> LoginFlow::Merge(Keep keep, Client::Callback<auth::Profile> onMerged, engine::Action onFailure) {
    const Unfinished mark = keep == Keep::Guest ? Unfinished::MergeKeepingGuest : Unfinished::MergeKeepingSocial;
    return MergeAs(keep, mark, std::move(onMerged), std::move(onFailure));
}

// Until the merge is answered, the next start makes it again instead of entering the social account by its token. A
// refusal is an answer: nothing was merged, and no start may make the merge on the player's behalf later.
engine::Task<> LoginFlow::MergeAs(Keep keep, Unfinished mark, Client::Callback<auth::Profile> onMerged,
                                  engine::Action onFailure) {
    const Waiting waiting = _cover.ForAnswer();
    const std::optional<std::string> token = co_await _tokens.Read();
    if (!token) {
        co_return;
    }
    _tokens.SetUnfinished(mark);
    const auto merged = [this, onMerged, waiting](const auth::Profile& profile) {
        _tokens.SetUnfinished(Unfinished::Nothing);
        TakeProfile(profile);
        onMerged(profile);
    };
    const auto failed = [this, onFailure](Failure failure) {
        if (failure == Failure::Refused) {
            _tokens.SetUnfinished(Unfinished::Nothing);
        }
        engine::Invoke(onFailure);
    };
    SendMerge(Life(), keep, *token, merged, failed);
}

void LoginFlow::LogInByStoredToken(const engine::LifetimeRef& life, const std::string& token,
                                   const Client::Callback<auth::Profile>& onLoggedIn, const engine::Action& onFailure,
                                   const engine::Action& asGuest) {
    const Unfinished step = _tokens.GetUnfinished();
    if (step == Unfinished::Login) {
        engine::Log::Info("[LoginFlow] The last login by token was not answered, and the guest goes on");
        _tokens.Remove();
        engine::Invoke(asGuest);
        return;
    }
    if (step == Unfinished::Nothing) {
        _client.TryLoginFB(life, token, onLoggedIn, onFailure);
        return;
    }
    const auto merged = [this, onLoggedIn](const auth::Profile& profile) {
        _tokens.SetUnfinished(Unfinished::Nothing);
        onLoggedIn(profile);
    };
    const auto failed = [this, life, token, onLoggedIn, onFailure, asGuest, step](Failure failure) {
        if (failure == Failure::Unknown) {
            engine::Invoke(onFailure);
        } else if (step == Unfinished::MergeIntoNewAccount) {
            engine::Log::Info("[LoginFlow] The merge into the new account was refused, and the guest goes on");
            _tokens.Remove();
            engine::Invoke(asGuest);
        } else {
            _tokens.SetUnfinished(Unfinished::Nothing);
            _client.TryLoginFB(life, token, onLoggedIn, onFailure);
        }
    };
    SendMerge(life, step == Unfinished::MergeKeepingSocial ? Keep::Social : Keep::Guest, token, merged, failed);
}

void LoginFlow::SendMerge(const engine::LifetimeRef& life, Keep keep, const std::string& token,
                          const Client::Callback<auth::Profile>& onMerged, const OnFailure& onFailure) {
    if (keep == Keep::Guest) {
        _client.MergeToGuest(life, token, onMerged, onFailure);
    } else {
        _client.MergeToFB(life, token, onMerged, onFailure);
    }
}

void LoginFlow::TakeAccountSettings(const auth::Profile& profile) {
    _ads.SetProfileSettings(profile);
    _purchaser.VerifyPendingPurchases();
}

void LoginFlow::EnterMap() {
    const std::optional<int> scene = _scenes.ActiveScene();
    // The advertising manager takes the table, unless a later login has asked for its own meanwhile.
    _ads.AskForRules(Life(), [this, scene, waiting = _cover.ForAnswer()] {
        OnLoadedAdSettings();
        // A player who has given up waiting and gone on is not pulled out of their level.
        if (_scenes.ActiveScene() == scene) {
            LoadGameScene().Then(Life(), [waiting] { waiting.End(); });
        }
    });
}

void LoginFlow::AuthCallback(const platform::LoginResult& result, const engine::Action& onAnswered) {
    const bool wasPlaying = _scenes.ActiveScene() != static_cast<int>(Scene::Boot);
    _tokens.Store(result.accessToken);
    _tokens.SetUnfinished(Unfinished::Login);
    const auto onLoggedIn = [this, wasPlaying, onAnswered, waiting = _cover.ForAnswer()](const auth::Profile& profile) {
        // An account that is not new is the player's to merge or not, in the popup.
        _tokens.SetUnfinished(Unfinished::Nothing);
        engine::Invoke(onAnswered);
        OnLoginedSuccess(profile, wasPlaying);
    };
    // A refusal is an answer: it opened no account, and the next start logs in by the token again.
    const auto onFailure = [this](Failure failure) {
        if (failure == Failure::Refused) {
            _tokens.SetUnfinished(Unfinished::Nothing);
        }
    };
    _client.TryLoginFB(Life(), result.accessToken, onLoggedIn, onFailure);
    ReportSocialLogin();
}

void LoginFlow::OnLoginedSuccess(const auth::Profile& profile, bool wasPlaying) {
    TakeProfile(profile);
    // Without a merge the player is a guest again at the next start, and must not play on in the other account.
    const engine::Action onExit = wasPlaying ? engine::Action([this] { LogInAsGuest(); }) : nullptr;
    if (IsNewAccount(profile)) {
        const auto onMerged = [this](const auth::Profile& merged) { OnMergeSuccess(merged); };
        // Failed or refused, merged or not: the device's id leads to the guest's progress, and the token into an
        // account that may hold none of it.
        const auto stayGuest = [this, onExit] {
            _tokens.Remove();
            engine::Invoke(onExit);
        };
        // It has nothing to keep, so a merge that the next start has to make again keeps the guest's progress by name:
        // by then the backend no longer takes the account for new.
        MergeAs(Keep::Social, Unfinished::MergeIntoNewAccount, onMerged, stayGuest);
        return;
    }
    _popups.ShowPopup(PopupNames::MERGE_CURRENT_PROGRESS,
                      std::make_shared<MergeCurrentProgressModel>([this, profile] { EnterMapAs(profile); }, onExit));
}

// The merge has taken the merged profile already.
void LoginFlow::OnMergeSuccess(const auth::Profile& profile) {
    EnterMapAs(profile);
}

void LoginFlow::OnLoadedAdSettings() {
    engine::Log::Info("---------OnLoadedAdSettings---------------");
}

engine::Task<> LoginFlow::LoadGameScene() {
    return _scenes.LoadScene(Scene::WorldMap);
}

void LoginFlow::EnterMapAs(const auth::Profile& profile) {
    EnterMap();
    TakeAccountSettings(profile);
}

// The account may be another one than before, and the map must not offer that one's levels.
void LoginFlow::TakeProfile(const auth::Profile& profile) {
    _player.ForgetMaxGameLevel();
    _player.SetProfileData(profile);
}

}  // namespace core
