#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Clock.h"

namespace engine {

// A WAV file of 16-bit mono samples at the game's one rate, named by its path below assets/.
struct AudioClip {
    static constexpr int kSampleRate = 22050;
    using Samples = std::vector<std::int16_t>;

    std::string reference;
    Seconds length{};

    // Reads no more than the file's header. Nothing if the file is missing, damaged or of another format.
    static std::optional<AudioClip> Open(const std::string& reference);
    // None, in those cases.
    static Samples ReadSamples(const std::string& reference);
};

}  // namespace engine
