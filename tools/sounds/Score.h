#pragma once

#include <string>
#include <string_view>

#include "sounds/Instruments.h"

namespace tools {

// The frequency of a note such as "C4", "F#5" or "Bb3". Throws std::invalid_argument for anything else.
[[nodiscard]] double Hertz(std::string_view note);

// A line of music for one instrument, one step after another with blanks between them. A step is a
// note, a chord such as "C4+E4+G4", or "." for a rest; a "|" only helps the reader find the bars.
struct Phrase {
    std::string steps;
    double stepSeconds = 0;
    double at = 0;
    double gain = 1;
};

void Play(Track& track, const Instrument& instrument, const Phrase& phrase);

}  // namespace tools
