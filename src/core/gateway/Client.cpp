/*
 * Sets up the gateway and runs its logins and the tutorial calls. The constructor only stores the
 * targets; InitServices then builds the channels, and a login must succeed before the tutorial
 * calls can be sent. The four public logins differ in their request and failure pattern and meet
 * in LogIn, which switches the account before it tells the caller. The tutorial calls go through
 * BackendLink::Ask and answer through Deliver.
 */
#include "core/gateway/Client.h"

#include "core/gateway/BackendLink.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using Tutorial = Rpcs<auth::TutorialService>;

// Whose progress a merge keeps. The device login sends the first as well.
constexpr int kMainSocial = 1;
constexpr int kMainGuest = 2;

auth::AuthLogin LoginRequest(int os, const std::string& deviceId, const std::string& fbToken, int main) {
    auth::AuthLogin request;
    request.set_deviceid(deviceId);
    request.set_fbtoken(fbToken);
    request.set_main(main);
    request.set_os(os);
    request.set_version(engine::Device::AppVersion());
    return request;
}

}  // namespace

Client::Client(const Endpoints& endpoints, const engine::Device& device, platform::Attribution& attribution)
    : _server_auth(endpoints.Target("auth")),
      _server_balance(endpoints.Target("balance")),
      _server_scratch_card(endpoints.Target("scratchCard")),
      _server_gp(endpoints.Target("geniusPoints")),
      _server_schedule(endpoints.Target("schedule")),
      _server_daily_reward(endpoints.Target("dailyReward")),
      _server_crossword(endpoints.Target("crossword")),
      _isLoopback(endpoints.IsLoopback()),
      _device(device),
      _attribution(attribution),
      _link(std::make_unique<BackendLink>()) {}

// Callbacks handed to Deliver capture this, so the lifetime they hang on ends before the members
// they use are destroyed. The destructor is defined here because the header only declares
// BackendLink, and the unique_ptr needs the whole type to delete it.
Client::~Client() {
    EndLife();
}

void Client::InitServices() {
    _link->Open({.auth = _server_auth,
                 .balance = _server_balance,
                 .scratchCard = _server_scratch_card,
                 .dailyReward = _server_daily_reward,
                 .gp = _server_gp,
                 .schedule = _server_schedule,
                 .crossword = _server_crossword,
                 .isLoopback = _isLoopback});
    // Set last, so it stays 0 if Open throws. It is a plain int written on the worker thread, one
    // more reason for a login to wait until this returns.
    os = 1;
}

void Client::TryLogin(LifetimeRef life, Callback<auth::Profile> success, OnFailure onFailure) {
    // CatchAll is what makes a login quiet; the merges pass Plain, and their failures are logged
    // as unhandled errors.
    LogIn(LoginRequest(os, _device.Id(), {}, kMainSocial), {life, success, onFailure}, FailurePattern::CatchAll);
}

void Client::TryLoginFB(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                        OnFailure onFailure) {
    // No device id goes along, and the empty braces send main as 0, since there are no two
    // accounts to choose between.
    LogIn(LoginRequest(os, {}, fbToken, {}), {life, success, onFailure}, FailurePattern::CatchAll);
}

void Client::MergeToFB(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                       OnFailure onFailure) {
    LogIn(LoginRequest(os, _device.Id(), fbToken, kMainSocial), {life, success, onFailure}, FailurePattern::Plain);
}

void Client::MergeToGuest(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                          OnFailure onFailure) {
    LogIn(LoginRequest(os, _device.Id(), fbToken, kMainGuest), {life, success, onFailure}, FailurePattern::Plain);
}

void Client::LogIn(auth::AuthLogin request, const Reply<Callback<auth::Profile>>& reply, FailurePattern pattern) {
    // Runs on the gateway's lifetime, not the caller's: the link already speaks for the new
    // player, so the account must change even if the screen that asked is gone. TakeAccount comes
    // first, so that the caller's callback already finds the new account in.
    const Callback<auth::Profile> onLoggedIn = [this, reply](const auth::Profile& profile) {
        TakeAccount(profile);
        reply.Succeed(profile);
        _attribution.SendEvent("af_login");
        engine::Log::Info("CURRENT USER ID -> {}", profile.id());
    };
    Deliver(Life(), _link->LogIn(std::move(request)),
            Reply{Life(), onLoggedIn, [reply](Failure failure) { reply.Fail(failure); }}, pattern);
}

void Client::TakeAccount(const auth::Profile& profile) {
    // Before the first login the optional is empty and differs from any id. A login that goes from
    // 7 to 7 leaves the account's lifetime running; one from 7 to 9 ends it and starts another.
    if (*_accountIn != profile.id()) {
        *_accountIn = profile.id();
        _account.Renew();
    }
}

void Client::SetTutorialValueAsync(Hearer life, int value, Callback<auth::TutorialEntity> onSuccess,
                                   OnFailure onFailure) {
    auth::SetTutorial request;
    // Only the step is set here; Ask adds the access token and the player's id.
    request.set_step(value);
    Deliver(Life(), _link->Ask(&Tutorial::set, request), ReplyTo(life, onSuccess, onFailure));
}

void Client::GetTutorialValueAsync(Hearer life, std::function<void(int step)> onSuccess, OnFailure onFailure) {
    const Callback<auth::TutorialEntity> onAnswer = [onSuccess](const auth::TutorialEntity& tutorial) {
        engine::Invoke(onSuccess, tutorial.step());
    };
    Deliver(Life(), _link->Ask(&Tutorial::get), ReplyTo(life, onAnswer, onFailure));
}

}  // namespace core
