#pragma once

#include <gtest/gtest.h>

#include "core/gateway/Client.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "support/backend/TestBackend.h"
#include "support/engine/Headless.h"

namespace test {

// A gateway to the local backend over real gRPC. Its services are not built yet.
struct GatewayFixture : testing::Test, Headless {
    core::Endpoints LocalEndpoints() const { return {.host = backend::Server::kHost, .ports = server.Ports()}; }

    // Builds the services and logs in as a guest.
    auth::Profile LogIn() {
        client.InitServices();
        auth::Profile loggedIn;
        client.TryLogin(life, [&](const auth::Profile& profile) { loggedIn = profile; }, [] { ADD_FAILURE(); });
        Settle();
        server.ForgetCalls();
        return loggedIn;
    }

    backend::TestBackend server;
    engine::Device device{folder.Path()};
    platform::SimulatedAttribution attribution;
    core::Client client{LocalEndpoints(), device, attribution};
};

}  // namespace test
