#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Event.h"

namespace engine {

// This installation of the game, and what the operating system tells it.
class Device {
public:
    explicit Device(std::filesystem::path dataDir);

    // Made once per installation. It is a guest's only credential: keep it out of every log.
    const std::string& Id() const { return _id; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    static std::string AppVersion();

    // True when the game goes to the background, false when it comes back.
    const Event<bool>& OnPause() const { return _onPause; }
    void SetPaused(bool paused);

private:
    std::filesystem::path _dataDir;
    std::string _id;
    bool _paused = false;
    Event<bool> _onPause;
};

}  // namespace engine
