#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "engine/time/Clock.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Random.h"
#include "engine/widgets/PictureCache.h"

namespace engine {

struct RuntimeOptions {
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
    // The system's date unless one is given.
    std::optional<UtcTime> date;
    // The scenes' template references, by index.
    std::vector<std::string> scenes;
};

// The running engine. Its container starts with the Device, the Preferences and the SceneManager.
class Runtime {
public:
    Runtime(QQuickWindow& window, const RuntimeOptions& options);
    ~Runtime();

    Container& Services() const { return *_services; }

private:
    Clock _clock;
    Random _random;
    Dispatcher _dispatcher;
    PictureCache _pictures;
    Templates _templates;
    Input _input;
    Stage _stage;
    std::unique_ptr<Container> _services = std::make_unique<Container>();
};

}  // namespace engine
