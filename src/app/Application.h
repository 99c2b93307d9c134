#pragma once

#include "core/gateway/Endpoints.h"
#include "engine/Runtime.h"
#include "platform/SimulatedServices.h"

namespace app {

struct ApplicationOptions {
    std::filesystem::path dataDir;
    core::Endpoints backend;
    std::uint64_t seed = 0;
    // The system's date unless one is given.
    std::optional<engine::UtcTime> date;
    bool audible = true;
    bool testScene = false;
    platform::SimulatedServicesOptions services;
};

// The whole game in a window: it composes the run's services and opens the boot screen. Whoever makes it moves
// its clock. Throws if the data folder or a settings file cannot be used.
class Application {
public:
    Application(QQuickWindow& window, const ApplicationOptions& options);

    engine::Container& Services() const { return _runtime.Services(); }

private:
    engine::Runtime _runtime;
};

}  // namespace app
