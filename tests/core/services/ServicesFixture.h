#pragma once

#include <gmock/gmock.h>

#include "core/gateway/Client.h"
#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"
#include "core/services/ServiceManagers.h"
#include "engine/audio/AudioMixer.h"
#include "platform/Push.h"
#include "platform/SimulatedServices.h"
#include "support/backend/TestBackend.h"
#include "support/engine/EngineDriver.h"

namespace test {

// The managers over the simulated services and the local backend. No service has answered until the test lets it.
struct ServicesFixture : testing::Test {
    ServicesFixture() { Restart(); }

    template <class Service>
    Service& Get() {
        return run->Resolve<Service>();
    }

    // A new run on the same device.
    void Restart() {
        run.emplace(&game.Services());
        platform::InstallSimulatedServices(*run);
        run->Make<engine::AudioMixer>();
        const core::Endpoints endpoints{.host = backend::Server::kHost, .ports = server.Ports()};
        auto& client = run->Make<core::Client>(endpoints, Get<engine::Device>(), Get<platform::Attribution>());
        auto& player = run->Make<core::PlayerController>(client, Get<platform::Push>(), Get<engine::Preferences>());
        run->Make<core::MoneyJournal>(Get<engine::Preferences>(), player);
        core::InstallServiceManagers(*run);
    }

    void LogIn() {
        Get<core::Client>().InitServices();
        Get<core::Client>().TryLogin(game.Life(), [this](const auth::Profile& profile) {
            Get<core::PlayerController>().SetProfileData(profile);
        });
        game.Settle();
    }

    // In one step, for waits too long to be played frame by frame.
    void Skip(engine::Seconds time) {
        engine::Clock::Current().Advance(time);
        game.Settle();
    }

    int Coins() { return Get<core::PlayerController>().GetCoinsValue(); }
    int BookedCoins() { return server.PlayerBooks().balances.coins; }

    backend::TestBackend server;
    EngineDriver game;
    std::optional<engine::Container> run;
};

}  // namespace test
