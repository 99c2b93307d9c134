#include "core/gateway/BackendLink.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/time/Dispatcher.h"

namespace core {
namespace {

constexpr const char* kNotLoggedIn = "The backend was called before a login";

}  // namespace

Failure FailureOfCode(grpc::StatusCode code) {
    switch (code) {
        case grpc::StatusCode::INVALID_ARGUMENT:
        case grpc::StatusCode::NOT_FOUND:
        case grpc::StatusCode::ALREADY_EXISTS:
        case grpc::StatusCode::PERMISSION_DENIED:
        case grpc::StatusCode::FAILED_PRECONDITION:
        case grpc::StatusCode::OUT_OF_RANGE:
        case grpc::StatusCode::UNIMPLEMENTED:
        case grpc::StatusCode::UNAUTHENTICATED: return Failure::Refused;
        default: return Failure::Unknown;
    }
}

BackendLink::~BackendLink() {
    EndLife();
    for (const auto& call : _inFlight) {
        call->context.TryCancel();
    }
    for (const auto& call : _inFlight) {
        call->ended.wait();
    }
}

engine::Task<auth::Profile> BackendLink::LogIn(auth::AuthLogin request) {
    return AwaitLogin(_latestLogin.Renew(), std::move(request));
}

engine::Task<auth::Profile> BackendLink::AwaitLogin(engine::LifetimeRef /*life*/, auth::AuthLogin request) {
    const auth::ResponseLogin answer = co_await Send(&Rpcs<auth::AuthService>::login, std::move(request));
    // Such an answer is a failed login, and the token and the user stay a pair.
    if (answer.user().empty()) {
        throw std::runtime_error("The backend answered a login without a profile");
    }
    _token = answer.accesstoken();
    _user = answer.user(0);
    co_return *_user;
}

const auth::Profile& BackendLink::User() const {
    if (!_user) {
        throw std::logic_error(kNotLoggedIn);
    }
    return *_user;
}

const std::string& BackendLink::Token() const {
    if (!_token) {
        throw std::logic_error(kNotLoggedIn);
    }
    return *_token;
}

ServiceClients& BackendLink::Services() {
    if (!_services) {
        throw std::logic_error("The backend was called before its services were built");
    }
    return *_services;
}

BackendLink::OnStatus BackendLink::Track(const std::shared_ptr<Call>& call) {
    const auto ended = std::make_shared<std::promise<void>>();
    call->ended = ended->get_future();
    _inFlight.insert(call);

    // Only the main thread owns a call, so that no channel is ever let go on one of gRPC's own threads.
    auto ticket = engine::Dispatcher::Current().Expect(
        Life().Guard([this, tracked = std::weak_ptr(call)] { _inFlight.extract(tracked.lock()).value()->Settle(); }));
    return [&result = call->status, ended, ticket = std::move(ticket)](grpc::Status status) {
        result = std::move(status);
        ended->set_value();
        ticket();
    };
}

// The status's own text is left out: it goes to the log, and a backend may quote a token or the device id in it.
std::exception_ptr BackendLink::Call::Error(const std::string& answerType) const {
    const grpc::StatusCode code = status.error_code();
    return std::make_exception_ptr(
        CallFailed(fmt::format("The call for {} ended with gRPC status {}", answerType, static_cast<int>(code)),
                   static_cast<int>(code), FailureOfCode(code)));
}

}  // namespace core
