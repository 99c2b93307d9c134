#pragma once

#include <vector>

#include "common/SeededRandom.h"
#include "sounds/Track.h"

namespace tools {

// A pitched voice: a few sine waves that swell together and fade each at its own pace.
struct Instrument {
    struct Partial {
        // Of the note's frequency.
        double ratio = 1;
        double gain = 1;
        // The seconds in which it fades to about a third.
        double decay = 1;
    };

    [[nodiscard]] Samples Play(double hertz) const;

    double attack = 0;
    double length = 0;
    std::vector<Partial> partials;
};

extern const Instrument kMarimba;
extern const Instrument kChime;
extern const Instrument kCoin;
extern const Instrument kHarp;
extern const Instrument kHorn;
extern const Instrument kKeys;
extern const Instrument kPad;
extern const Instrument kBass;

// A stretch of sound that slides from one pitch to another. `attack` is the share of it spent swelling.
struct Sweep {
    double seconds = 0;
    double fromHertz = 0;
    double toHertz = 0;
    double attack = 0.05;
};

// A pure tone: pops, thumps and whistles.
[[nodiscard]] Samples Glide(const Sweep& sweep);
// A band of noise: wind, paper and scratching.
[[nodiscard]] Samples Hiss(const Sweep& sweep, SeededRandom& random);
// A small aeroplane's engine.
[[nodiscard]] Samples Propeller(const Sweep& sweep);

}  // namespace tools
