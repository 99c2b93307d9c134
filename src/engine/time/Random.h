#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/base/Ambient.h"

namespace engine {

// The only source of randomness. The same seed gives the same game on every platform.
class Random : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    // From min up to but not including max; min if the range is empty.
    static int Range(int min, int max);
    static double Range(double min, double max);

    template <class Items>
    static auto& Pick(Items& items) {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::mt19937_64 _generator;
};

}  // namespace engine
