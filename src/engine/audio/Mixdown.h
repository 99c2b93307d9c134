#pragma once

#include <map>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

// Adds up the channels into one endless run of samples.
class Mixdown : public AudioOutput {
public:
    void Play(int channel, const std::string& reference, bool loop) override;
    void Stop(int channel) override { _channels[channel].rest = {}; }
    void SetGain(int channel, double gain) override { _channels[channel].gain = gain; }

    // The next so many samples.
    AudioClip::Samples Take(std::size_t count);

private:
    struct Channel {
        double Next();

        std::span<const std::int16_t> rest;
        // What follows when the rest has run out.
        std::span<const std::int16_t> repeat;
        double gain = 1;
    };

    std::map<std::string, AudioClip::Samples> _clips;
    std::map<int, Channel> _channels;
};

}  // namespace engine
