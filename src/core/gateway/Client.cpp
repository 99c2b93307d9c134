#include "core/gateway/Client.h"

#include "core/gateway/BackendLink.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using Tutorial = Rpcs<auth::TutorialService>;

constexpr int kOs = 1;

// Whose progress a merge keeps. The device login sends the first as well.
constexpr int kMainSocial = 1;
constexpr int kMainGuest = 2;

auth::AuthLogin LoginRequest(const std::string& deviceId, const std::string& fbToken, int main) {
    auth::AuthLogin request;
    request.set_deviceid(deviceId);
    request.set_fbtoken(fbToken);
    request.set_main(main);
    request.set_os(kOs);
    request.set_version(engine::Device::AppVersion());
    return request;
}

}  // namespace

Client::Client(Endpoints endpoints, const engine::Device& device, platform::Attribution& attribution)
    : _endpoints(std::move(endpoints)),
      _device(device),
      _attribution(attribution),
      _link(std::make_unique<BackendLink>()) {}

Client::~Client() {
    EndLife();
}

void Client::InitServices() {
    _link->Open(_endpoints);
}

void Client::TryLogin(LifetimeRef life, Callback<auth::Profile> success, Action onFailure) {
    LogIn(LoginRequest(_device.Id(), {}, kMainSocial), {life, success, onFailure}, FailurePattern::CatchAll);
}

void Client::TryLoginFB(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                        Action onFailure) {
    LogIn(LoginRequest({}, fbToken, {}), {life, success, onFailure}, FailurePattern::CatchAll);
}

void Client::MergeToFB(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                       Action onFailure) {
    LogIn(LoginRequest(_device.Id(), fbToken, kMainSocial), {life, success, onFailure}, FailurePattern::Plain);
}

void Client::MergeToGuest(LifetimeRef life, const std::string& fbToken, Callback<auth::Profile> success,
                          Action onFailure) {
    LogIn(LoginRequest(_device.Id(), fbToken, kMainGuest), {life, success, onFailure}, FailurePattern::Plain);
}

void Client::LogIn(auth::AuthLogin request, const Reply<Callback<auth::Profile>>& reply, FailurePattern pattern) {
    const Callback<auth::Profile> onLoggedIn = [this, reply](const auth::Profile& profile) {
        reply.Succeed(profile);
        _attribution.SendEvent("af_login");
        engine::Log::Info("CURRENT USER ID -> {}", profile.id());
    };
    Deliver(Life(), _link->LogIn(std::move(request)), Reply{Life(), onLoggedIn, [reply] { reply.Fail(); }}, pattern);
}

void Client::SetTutorialValueAsync(LifetimeRef life, int value, Callback<auth::TutorialEntity> onSuccess,
                                   Action onFailure) {
    auth::SetTutorial request;
    request.set_step(value);
    Deliver(Life(), _link->Ask(&Tutorial::set, request), Reply{life, onSuccess, onFailure});
}

void Client::GetTutorialValueAsync(LifetimeRef life, std::function<void(int step)> onSuccess, Action onFailure) {
    const Callback<auth::TutorialEntity> onAnswer = [onSuccess](const auth::TutorialEntity& tutorial) {
        engine::Invoke(onSuccess, tutorial.step());
    };
    Deliver(Life(), _link->Ask(&Tutorial::get), Reply{life, onAnswer, onFailure});
}

}  // namespace core
