#pragma once

#include <string>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<double>;

[[nodiscard]] std::size_t SampleCount(double seconds);

// One sound being mixed. In a loop, what rings on past the end is heard at the start, so it has no seam.
class Track {
public:
    enum class Kind { OneShot, Loop };

    explicit Track(double seconds, Kind kind = Kind::OneShot);

    Track& Add(double at, const Samples& samples, double gain = 1);
    // Adds soft repeats, which put the sound in a room.
    Track& Echo(double amount);
    // Sets the loudest sample to `peak`, out of 1, and lets a one-shot end in silence.
    Track& Master(double peak);

    [[nodiscard]] bool Loops() const { return _kind == Kind::Loop; }
    // The bytes of a WAV file: 16-bit PCM, mono.
    [[nodiscard]] std::string ToWav() const;

private:
    Samples _samples;
    Kind _kind;
};

}  // namespace tools
