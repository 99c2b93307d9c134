/*
 * Mixes the channels into 16-bit samples. Play reads a clip once into the map and points the
 * channel's spans at it, and Take moves every channel on by one sample for each sample it writes.
 * The spans own nothing, so a clip may leave the map only when no channel points into it.
 */
#include "engine/audio/Mixdown.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace engine {
namespace {

// Music is longer by far; the longest effect lasts a few seconds.
constexpr std::size_t kLongClip = 10 * AudioClip::kSampleRate;

}  // namespace

void Mixdown::Play(int channel, const std::string& reference, bool loop) {
    const auto [clip, isNew] = _clips.try_emplace(reference);
    if (isNew) {
        clip->second = AudioClip::ReadSamples(reference);
    }
    Channel& target = _channels[channel];
    target.rest = clip->second;
    // An empty repeat lets the channel fall silent after one pass.
    target.repeat = loop ? target.rest : target.rest.first(0);
    // Comes after the channel has its new spans, so that the new clip counts as played and a long
    // one it replaced can go.
    DropLongClipsThatNoChannelPlays();
}

void Mixdown::DropLongClipsThatNoChannelPlays() {
    std::erase_if(_clips, [this](const auto& entry) {
        const AudioClip::Samples& clip = entry.second;
        return clip.size() >= kLongClip &&
               std::ranges::none_of(_channels, [&clip](const auto& channel) { return channel.second.Plays(clip); });
    });
}

AudioClip::Samples Mixdown::Take(std::size_t count) {
    using Limits = std::numeric_limits<std::int16_t>;
    AudioClip::Samples samples(count);
    for (std::int16_t& sample : samples) {
        double sum = 0;
        for (auto& [number, channel] : _channels) {
            sum += channel.Next();
        }
        // Clamped before the cast, which is undefined out of range: 30000 and 10000 add up to
        // 40000 and give 32767.
        sample = static_cast<std::int16_t>(std::clamp<double>(sum, Limits::min(), Limits::max()));
    }
    return samples;
}

bool Mixdown::Channel::Plays(const AudioClip::Samples& clip) const {
    const auto within = [&clip](std::span<const std::int16_t> part) {
        // Orders pointers into different arrays too, which a bare < does not promise.
        const std::less<const std::int16_t*> before;
        return !part.empty() && !before(part.data(), clip.data()) && before(part.data(), clip.data() + clip.size());
    };
    return within(rest) || within(repeat);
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
