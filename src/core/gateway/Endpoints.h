#pragma once

#include <map>
#include <string>

namespace core {

// Where the backend is: one host, with a port for each schema package.
struct Endpoints {
    // Ports 8081 to 8087.
    static Endpoints Standard(std::string host);

    // The package's "host:port".
    std::string Target(const std::string& package) const;
    bool IsLoopback() const;

    std::string host;
    // By package: "auth", "balance", "scratchCard", "geniusPoints", "schedule", "dailyReward", "crossword".
    std::map<std::string, int> ports;
};

}  // namespace core
