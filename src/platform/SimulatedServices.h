#pragma once

#include "engine/base/Container.h"
#include "platform/ProtectedStorage.h"

namespace platform {

struct SimulatedServicesOptions {
    // In place of the system's keychain, such as a MemoryStorage. It must outlive the container.
    ProtectedStorage* protectedStorage = nullptr;
};

// Binds all seven services, each stand-in under its interface and under its own type. The container must hold the
// Device and the Preferences. A stand-in reads its script only when it answers, which is never at once.
void InstallSimulatedServices(engine::Container& container, const SimulatedServicesOptions& options = {});

}  // namespace platform
