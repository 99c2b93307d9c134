/*
 * Imitates a social network with sheets laid over the game and a login flag in the preferences.
 * Logging in and inviting both go through AskOverGame, which reports the game as hidden while a
 * sheet is open, and then turn the player's choice and the script into an answer. Initialize and
 * Query need no sheet and answer from a posted call.
 */
#include "platform/simulated/SimulatedSocialLogin.h"

#include <QCryptographicHash>

#include <nlohmann/json.hpp>

#include "engine/time/Dispatcher.h"
#include "platform/simulated/sheets/ServiceSheet.h"

namespace platform {
namespace {

constexpr const char* kLoggedInKey = "SimulatedSocialLogin";

}  // namespace

void SimulatedSocialLogin::Initialize(const engine::LifetimeRef& life, engine::Action onComplete,
                                      std::function<void(bool)> onGameShown) {
    _onGameShown.Subscribe(life, std::move(onGameShown));
    // The posted call uses this object's members and so is tied to its life, while the callback is
    // guarded by the caller's.
    engine::Post(Life(), [this, onComplete = life.Guard(std::move(onComplete))] {
        // The callback comes after a failure too, so the caller has to ask IsInitialized how it
        // went.
        _initialized = !script.initializationFails;
        onComplete();
    });
}

void SimulatedSocialLogin::LogInWithReadPermissions(const engine::LifetimeRef& life,
                                                    const std::vector<std::string>& permissions,
                                                    std::function<void(const LoginResult&)> onResult) {
    LogIn(permissions).Then(life, std::move(onResult));
}

bool SimulatedSocialLogin::IsLoggedIn() const {
    return _preferences.GetInt(kLoggedInKey) != 0;
}

void SimulatedSocialLogin::Query(const engine::LifetimeRef& life, const std::string& /*path*/, RawHandler onAnswer) {
    engine::Post(Life(), [this, onAnswer = life.Guard(std::move(onAnswer))] {
        const nlohmann::json user{{"email", kEmail}, {"id", kUserId}};
        // A scripted answer wins even when nobody is logged in. Without one, a logged-in player
        // gets the object with email and id, whatever the path asked for, and others get the empty
        // text that means failure.
        onAnswer(script.queryAnswer.value_or(IsLoggedIn() ? user.dump() : ""));
    });
}

void SimulatedSocialLogin::AppRequest(const engine::LifetimeRef& life, const std::string& message,
                                      RawHandler onAnswer) {
    Invite(message).Then(life, std::move(onAnswer));
}

// Derived from the device id, so that it is the same in every run without being stored.
std::string SimulatedSocialLogin::AccessToken() const {
    const QByteArray seed = QByteArray::fromStdString("social " + _device.Id());
    // The hash comes out as 64 lowercase hexadecimal digits.
    return script.accessToken.value_or(
        QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().toStdString());
}

void SimulatedSocialLogin::SetLoggedIn(bool loggedIn) {
    _preferences.SetInt(kLoggedInKey, loggedIn ? 1 : 0);
    _preferences.Save();
}

engine::Task<LoginResult> SimulatedSocialLogin::LogIn(std::vector<std::string> permissions) {
    const bool accepted = co_await AskOverGame("LoginSheet", kUserName, kEmail);
    // A refused or failed attempt stores false, and so also ends a login from before.
    SetLoggedIn(accepted && !script.loginFails);
    // Every permission asked for counts as granted.
    co_return IsLoggedIn() ? LoginResult{AccessToken(), kUserId, permissions} : LoginResult{};
}

engine::Task<std::string> SimulatedSocialLogin::Invite(std::string message) {
    const bool sent = co_await AskOverGame("InvitationSheet", message, std::string("From ") + kUserName);
    // A sent invitation gives {"cancelled":false} and a dismissed one {"cancelled":true}. Only the
    // script leads to the empty text of a failure.
    co_return script.invitationFails ? "" : nlohmann::json{{"cancelled", !sent}}.dump();
}

engine::Task<bool> SimulatedSocialLogin::AskOverGame(std::string file, std::string subject, std::string detail) {
    // Sheets may overlap, so only the first to open and the last to close are reported. With two
    // open the count goes 1, 2, 1, 0, and handlers hear false at the first step and true at the
    // last.
    if (++_openSheets == 1) {
        _onGameShown.Raise(false);
    }
    const bool accepted = co_await Ask(Life(), file, subject, detail);
    if (--_openSheets == 0) {
        _onGameShown.Raise(true);
    }
    co_return accepted;
}

}  // namespace platform
