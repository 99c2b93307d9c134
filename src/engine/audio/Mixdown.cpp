#include "engine/audio/Mixdown.h"

#include <algorithm>
#include <limits>

namespace engine {

void Mixdown::Play(int channel, const std::string& reference, bool loop) {
    const auto [clip, isNew] = _clips.try_emplace(reference);
    if (isNew) {
        clip->second = AudioClip::ReadSamples(reference);
    }
    Channel& target = _channels[channel];
    target.rest = clip->second;
    target.repeat = loop ? target.rest : target.rest.first(0);
}

AudioClip::Samples Mixdown::Take(std::size_t count) {
    using Limits = std::numeric_limits<std::int16_t>;
    AudioClip::Samples samples(count);
    for (std::int16_t& sample : samples) {
        double sum = 0;
        for (auto& [number, channel] : _channels) {
            sum += channel.Next();
        }
        sample = static_cast<std::int16_t>(std::clamp<double>(sum, Limits::min(), Limits::max()));
    }
    return samples;
}

double Mixdown::Channel::Next() {
    if (rest.empty()) {
        return 0;
    }
    const double sample = rest.front() * gain;
    rest = rest.size() > 1 ? rest.subspan(1) : repeat;
    return sample;
}

}  // namespace engine
