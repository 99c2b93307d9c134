/*
 * Draws whole and fractional numbers from the current generator.
 */
#include "engine/time/Random.h"

#include <cmath>
#include <limits>

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the full int range spans 4294967295, too much for an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Current()._generator() % span));
}

double Random::Range(double min, double max) {
    constexpr int kBits = std::numeric_limits<double>::digits;
    // Keeps the top 53 of 64 bits, which a double holds exactly.
    const std::uint64_t bits = Current()._generator() >> (std::mt19937_64::word_size - kBits);
    return min + (max - min) * std::ldexp(static_cast<double>(bits), -kBits);
}

}  // namespace engine
