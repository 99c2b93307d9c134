/*
 * Turns music written as text into sound: Play splits a phrase into steps, Hertz gives each note
 * its frequency, and the instrument's samples are added to the track.
 */
#include "sounds/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace {

// Each letter stands at its semitone of the octave.
constexpr std::string_view kOctave = "C D EF G A B";
constexpr int kSemitones = 12;
constexpr double kConcertPitch = 440;
constexpr int kConcertSemitone = 4 * kSemitones + 9;

}  // namespace

double Hertz(std::string_view note) {
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    if ((note.size() != 2 && !sharp && !flat) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '9') {
        throw std::invalid_argument("There is no note " + std::string(note));
    }
    // Bb3 gives 3 * 12 + 11 - 1 = 46, which is 11 semitones below A4's 57, so about 233 Hz.
    const int semitone =
        (note.back() - '0') * kSemitones + static_cast<int>(kOctave.find(note[0])) + (sharp ? 1 : 0) - (flat ? 1 : 0);
    return kConcertPitch * std::exp2(static_cast<double>(semitone - kConcertSemitone) / kSemitones);
}

void Play(Track& track, const Instrument& instrument, const Phrase& phrase) {
    std::istringstream steps(phrase.steps);
    double at = phrase.at;
    for (std::string step; steps >> step;) {
        if (step == "|") {
            continue;
        }
        std::istringstream chord(step);
        // A rest skips this loop but still moves the time on below, while a bar line does not. The
        // notes of a chord start together, each at the full gain.
        for (std::string note; step != "." && std::getline(chord, note, '+');) {
            track.Add(at, instrument.Play(Hertz(note)), phrase.gain);
        }
        at += phrase.stepSeconds;
    }
}

}  // namespace tools
