/*
 * Opens one loopback listener for each schema package and passes what arrives to a single clerk
 * that they share. A request is matched to a route, parsed and wrapped in a Call, which goes to
 * the hook or, without one, is booked and answered at once. The server's own account methods go
 * through the same clerk's transactions.
 */
#include "backend/Server.h"

#include <array>
#include <utility>

#include "backend/Clerk.h"
#include "backend/wire/Listener.h"

namespace backend {
namespace {

// Port 0 lets the system pick a free port; Ports() tells which one it was.
constexpr int kAnyFreePort = 0;
constexpr std::array<std::pair<const char*, int>, 7> kStandardPorts{{
    {"auth", 8081},
    {"balance", 8082},
    {"scratchCard", 8083},
    {"geniusPoints", 8084},
    {"schedule", 8085},
    {"dailyReward", 8086},
    {"crossword", 8087},
}};

// Turns what arrives on one package's port into calls for the clerk, by way of the hook.
Listener::Handler HandlerFor(const std::string& package, const std::shared_ptr<Clerk>& clerk, const CallHook& hook) {
    // The handler holds its own copies of the clerk pointer and the hook, since it runs later on
    // the listener's threads.
    return [prefix = "/" + package + ".", clerk, hook](const std::string& path, const std::string& bytes,
                                                       Listener::Reply reply) {
        // The slash and the dot make the match exact: "/auth." does not accept "/authority.X/y".
        const Route* route = path.starts_with(prefix) ? clerk->FindRoute(path.substr(1)) : nullptr;
        if (!route) {
            reply({.status = Status::Unimplemented});
            return;
        }
        const std::shared_ptr<Message> request(route->requestType->New());
        if (!request->ParseFromString(bytes)) {
            reply({Status::InvalidArgument, "The request cannot be read.", nullptr});
            return;
        }
        // Nothing is booked yet. The closure shares the request, so it stays alive however late
        // the hook calls book.
        Call call{path.substr(1), request, [clerk, route, request] { return clerk->Book(*route, *request); },
                  std::move(reply)};
        if (hook) {
            hook(std::move(call));
        } else {
            call.reply(call.book());
        }
    };
}

}  // namespace

Server::Server(ServerOptions options) : _clerk(std::make_shared<Clerk>(options)) {
    for (const auto& [package, standardPort] : kStandardPorts) {
        _listeners[package] = std::make_unique<Listener>(kHost, options.standardPorts ? standardPort : kAnyFreePort,
                                                         HandlerFor(package, _clerk, options.hook));
    }
}

// Defined here because deleting a Listener needs its complete type, which the header only
// declares.
Server::~Server() = default;

std::map<std::string, int> Server::Ports() const {
    std::map<std::string, int> ports;
    for (const auto& [package, listener] : _listeners) {
        ports[package] = listener->Port();
    }
    return ports;
}

int Server::AccountOf(const Identity& identity) {
    int account = 0;
    _clerk->Transact([&](Visit& visit) { account = visit.AccountOf(identity); });
    return account;
}

Books Server::BooksOf(int account) {
    Books copy;
    EditBooks(account, [&](const Books& books) { copy = books; });
    return copy;
}

void Server::EditBooks(int account, const std::function<void(Books&)>& edit) {
    _clerk->Transact([&](Visit& visit) {
        visit.Open(account);
        edit(visit.books);
    });
}

}  // namespace backend
