#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <google/protobuf/message.h>

#include "backend/ServedMethods.h"
#include "backend/ServerCall.h"
#include "backend/calls/Visit.h"

namespace backend {

struct Route {
    const Message* requestType = nullptr;
    std::function<std::shared_ptr<const Message>(Visit&, const Message&)> serve;
};

// The methods that the backend serves: those that the game calls.
class Routes {
public:
    Routes();

    const Route* Find(const std::string& method) const;

    // The token and the target of a request are checked here, so that no call can forget to.
    template <class Request, class Answer>
    void Add(const std::string& method, Answer (*serve)(Visit&, const Request&)) {
        const auto checkAndServe = [serve](Visit& visit, const Message& message) {
            const auto& request = static_cast<const Request&>(message);
            if constexpr (requires { request.accesstoken(); }) {
                visit.Authenticate(request.accesstoken());
            }
            if constexpr (requires { request.targetid(); }) {
                visit.RequireOwn(request.targetid());
            }
            return std::make_shared<const Answer>(serve(visit, request));
        };
        _routes[method] = {&Request::default_instance(), checkAndServe};
    }

private:
    std::map<std::string, Route> _routes;
};

void AddAccountCalls(Routes& routes);
void AddAdCalls(Routes& routes);
void AddBalanceCalls(Routes& routes);
void AddCardCalls(Routes& routes);
void AddDailyRewardCalls(Routes& routes);
void AddLevelCalls(Routes& routes);
void AddTierCalls(Routes& routes);
void AddWordCalls(Routes& routes);

}  // namespace backend
