/*
 * Mixes samples into a track of fixed length and turns it into the bytes of a WAV file. Echo mixes
 * its repeats in through Add, and both change the samples in place and return the track for
 * chaining. Master belongs after them, since it fades and scales what is there by then. ToWav
 * changes nothing and cuts off whatever lies beyond 1.
 */
#include "sounds/Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tools {
namespace {

// Spaced unevenly, so that the repeats blur instead of ringing.
constexpr std::array kEchoDelays = {0.043, 0.071, 0.113, 0.167, 0.229, 0.307, 0.401};
constexpr double kEchoFalloff = 0.72;
constexpr double kFadeOutShare = 0.25;

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint16_t kBitsPerSample = 16;

template <typename Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    for (std::size_t index = 0; index < sizeof(Integer); ++index) {
        // The lowest byte goes first, and the integer's type sets the width of the field: 22050 as
        // 32 bits becomes 22 56 00 00 in hex.
        bytes += static_cast<char>(value >> (index * std::numeric_limits<unsigned char>::digits));
    }
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Track::Track(double seconds, Kind kind) : _samples(SampleCount(seconds)), _kind(kind) {}

Track& Track::Add(double at, const Samples& samples, double gain) {
    std::size_t place = SampleCount(at);
    for (const double sample : samples) {
        if (place >= _samples.size() && !Loops()) {
            break;
        }
        // The modulo wraps a loop's tail round to its start; a one-shot never gets here with a
        // place past the end.
        _samples[place++ % _samples.size()] += gain * sample;
    }
    return *this;
}

Track& Track::Echo(double amount) {
    // Add writes into _samples, so the repeats are read from a copy and do not echo one another.
    const Samples dry = _samples;
    for (const double delay : kEchoDelays) {
        Add(delay, dry, amount);
        // The sign flips each time: 0.2 is followed by -0.144 and then by about 0.104.
        amount *= -kEchoFalloff;
    }
    return *this;
}

Track& Track::Master(double peak) {
    if (!Loops()) {
        // The fade comes before the peak is measured, because it may lower the loudest sample. It
        // brings the last sample to exactly 0, which in a loop would be heard as a gap at the
        // seam.
        const double fadeLength = kFadeOutShare * static_cast<double>(_samples.size());
        for (std::size_t fromEnd = 0; static_cast<double>(fromEnd) < fadeLength; ++fromEnd) {
            _samples[_samples.size() - 1 - fromEnd] *= static_cast<double>(fromEnd) / fadeLength;
        }
    }
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // With samples from -1.6 to 1.2 and a peak of 0.5, the gain is 0.5 / 1.6 = 0.3125.
    const double gain = peak / std::max(-lowest, highest);
    for (double& sample : _samples) {
        sample *= gain;
    }
    return *this;
}

std::string Track::ToWav() const {
    const std::string format = LittleEndian(kPcmFormat) + LittleEndian(kChannels) +
                               LittleEndian<std::uint32_t>(kSampleRate) +
                               LittleEndian<std::uint32_t>(kSampleRate * kBytesPerSample) +
                               LittleEndian(kBytesPerSample) + LittleEndian(kBitsPerSample);
    std::string data;
    for (const double sample : _samples) {
        const double scaled = std::clamp(sample, -1.0, 1.0) * std::numeric_limits<std::int16_t>::max();
        data += LittleEndian(static_cast<std::int16_t>(std::lround(scaled)));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace tools
