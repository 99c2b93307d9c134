#pragma once

#include <cstdint>
#include <random>

namespace tools {

// The same seed gives the same numbers with every compiler: the standard fixes the output of its
// engines, but not that of its distributions, so none is used.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}

    // From 0 to count - 1.
    int Below(int count) { return static_cast<int>(_engine() % static_cast<std::uint64_t>(count)); }

    double Between(double low, double high) {
        constexpr int kSteps = 1 << 30;
        return low + (high - low) * Below(kSteps) / kSteps;
    }

private:
    std::mt19937_64 _engine;
};

}  // namespace tools
