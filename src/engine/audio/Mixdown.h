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
    void Stop(int channel) override { _channels[channel] = {.gain = _channels[channel].gain}; }
    void SetGain(int channel, double gain) override { _channels[channel].gain = gain; }

    // The next so many samples.
    AudioClip::Samples Take(std::size_t count);

private:
    struct Channel {
        double Next();
        bool Plays(const AudioClip::Samples& clip) const;

        std::span<const std::int16_t> rest;
        // What follows when the rest has run out.
        std::span<const std::int16_t> repeat;
        double gain = 1;
    };

    void DropLongClipsThatNoChannelPlays();

    // Short clips stay, since they come again and again; a long one only while a channel plays it.
    std::map<std::string, AudioClip::Samples> _clips;
    std::map<int, Channel> _channels;
};

}  // namespace engine
