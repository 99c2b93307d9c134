#pragma once

#include "engine/Runtime.h"
#include "support/engine/ScreenDriver.h"

namespace test {

// Drives the bare engine, with whatever a test puts on its stage.
class EngineDriver : public ScreenDriver {
public:
    explicit EngineDriver(std::vector<std::string> scenes = {});

    engine::Container& Services() const { return _runtime.Services(); }

    // Fills the screen with a node that has this QML as its body, and starts the components in it.
    engine::Node& Show(const std::string& qml);

    engine::LifetimeRef Life() const { return _life; }

private:
    TemporaryFolder _folder;
    engine::Runtime _runtime;
    engine::Lifetime _life;
};

}  // namespace test
