/*
 * Holds the standard port of each schema package and joins host and port into the target that a
 * channel is opened with.
 */
#include "core/gateway/Endpoints.h"

#include <QHostAddress>

#include <fmt/format.h>

namespace core {

Endpoints Endpoints::Standard(std::string host) {
    return {.host = std::move(host),
            .ports = {{"auth", 8081},
                      {"balance", 8082},
                      {"scratchCard", 8083},
                      {"geniusPoints", 8084},
                      {"schedule", 8085},
                      {"dailyReward", 8086},
                      {"crossword", 8087}}};
}

std::string Endpoints::Target(const std::string& package) const {
    // Throws std::out_of_range for a package without a port.
    const int port = ports.at(package);
    // An IPv6 address has colons of its own, so it needs brackets: "::1" with "auth" gives
    // "[::1]:8081".
    const bool isIpv6 = QHostAddress(QString::fromStdString(host)).protocol() == QHostAddress::IPv6Protocol;
    return isIpv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

bool Endpoints::IsLoopback() const {
    // QHostAddress parses addresses and resolves no names, so "localhost" is compared as text.
    return host == "localhost" || QHostAddress(QString::fromStdString(host)).isLoopback();
}

}  // namespace core
