#pragma once

#include <future>
#include <optional>
#include <set>
#include <string>

#include "core/gateway/Reply.h"
#include "core/gateway/ServiceClients.h"
#include "engine/base/Task.h"

namespace core {

// What a call that ended with the code tells of its booking. The codes of a refusal say that the call was seen through
// and nothing of it booked; the others may come from the way to the backend, or after a booking.
Failure FailureOfCode(grpc::StatusCode code);

// The gateway's line to the backend: who is logged in, and the calls in flight. Each call is a task that ends on the
// main thread.
class BackendLink : public engine::Living {
public:
    using OnStatus = std::function<void(grpc::Status)>;

    template <class ServiceRpcs, class Request, class Answer>
    using Rpc = void (ServiceRpcs::*)(grpc::ClientContext*, const Request*, Answer*, OnStatus);

    // Cancels the calls in flight.
    ~BackendLink();

    void Open(const ServerTargets& targets) { _services.emplace(targets); }

    // From its answer on, calls are made in that player's name. It cancels an earlier login that is still under
    // way, whose late answer would change the account or its progress in the middle of play.
    engine::Task<auth::Profile> LogIn(auth::AuthLogin request);

    // Throws before the first login.
    const auth::Profile& User() const;

    // Calls in the player's name: the access token and, where the request names the player, the id are filled in.
    template <class ServiceRpcs, class Request, class Answer>
    engine::Task<Answer> Ask(Rpc<ServiceRpcs, Request, Answer> rpc, std::type_identity_t<Request> request = {}) {
        request.set_accesstoken(Token());
        if constexpr (requires { request.targetid(); }) {
            request.set_targetid(User().id());
        } else if constexpr (std::same_as<Request, auth::SetTutorial>) {
            request.set_userid(User().id());
        }
        co_return co_await Send(rpc, std::move(request));
    }

private:
    // What gRPC's threads work on until the call has ended.
    struct Call {
        virtual ~Call() = default;
        virtual void Settle() = 0;
        std::exception_ptr Error(const std::string& answerType) const;

        grpc::ClientContext context;
        grpc::Status status;
        std::future<void> ended;
    };

    template <class Request, class Answer>
    struct Exchange : Call {
        void Settle() override {
            status.ok() ? outcome.Resolve(std::move(answer)) : outcome.Fail(Error(answer.GetTypeName()));
        }

        Request request;
        Answer answer;
        engine::TaskSource<Answer> outcome;
    };

    template <class ServiceRpcs, class Request, class Answer>
    engine::Task<Answer> Send(Rpc<ServiceRpcs, Request, Answer> rpc, Request request) {
        auto& service = Services().Get<ServiceRpcs>();
        const auto call = std::make_shared<Exchange<Request, Answer>>();
        call->request = std::move(request);
        (service.*rpc)(&call->context, &call->request, &call->answer, Track(call));
        return call->outcome.GetTask();
    }

    engine::Task<auth::Profile> AwaitLogin(engine::LifetimeRef life, auth::AuthLogin request);

    // Keeps the call until it is settled, and returns what gRPC is to call at its end.
    OnStatus Track(const std::shared_ptr<Call>& call);

    ServiceClients& Services();
    const std::string& Token() const;

    std::optional<ServiceClients> _services;
    std::optional<std::string> _token;
    std::optional<auth::Profile> _user;
    std::set<std::shared_ptr<Call>> _inFlight;
    engine::Lifetime _latestLogin{Life()};
};

}  // namespace core
