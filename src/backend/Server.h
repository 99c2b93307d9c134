#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/Books.h"
#include "backend/ServerCall.h"

namespace backend {

class Clerk;
class Listener;

struct ServerOptions {
    std::filesystem::path dataDir;      // If empty, the books are kept in memory and end with the server.
    std::optional<std::string> rules;   // JSON like data/backend.json, which is the default.
    bool standardPorts = false;         // 8081 to 8087, rather than any free ones.
    std::function<Instant()> clock;     // Called on the server's threads. The default is the system's.
    std::optional<std::uint64_t> seed;  // Of the prize draws.
    CallHook hook;
};

// What a player logs in with.
struct Identity {
    enum class Kind { Device, Social };

    Kind kind = Kind::Device;
    std::string secret;
};

// The local backend. It serves the seven schema packages on loopback, on threads of its own, for as
// long as it exists. Its methods may be called on any thread.
class Server {
public:
    static constexpr const char* kHost = "127.0.0.1";

    // Throws std::runtime_error, in words fit for the user, if the rules, the database or a port cannot be had.
    explicit Server(ServerOptions options = {});
    ~Server();

    // By schema package: "auth", "balance", "scratchCard", "geniusPoints", "schedule", "dailyReward", "crossword".
    std::map<std::string, int> Ports() const;

    // The user id of whoever logs in this way. Their account is opened if they have none yet.
    int AccountOf(const Identity& identity);
    Books BooksOf(int account);
    void EditBooks(int account, const std::function<void(Books&)>& edit);

private:
    std::shared_ptr<Clerk> _clerk;
    std::map<std::string, std::unique_ptr<Listener>> _listeners;
};

}  // namespace backend
