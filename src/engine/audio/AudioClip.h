#pragma once

#include <optional>
#include <string>

#include "engine/time/Clock.h"

namespace engine {

// A WAV file that is known to be there and readable, named by its path below assets/.
struct AudioClip {
    std::string reference;
    Seconds length{};

    // Reads no more than the file's header; the samples are loaded where they are played.
    static std::optional<AudioClip> Open(const std::string& reference);
};

}  // namespace engine
