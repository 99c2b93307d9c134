/*
 * Builds the two looping background tracks from scores written as text. Each function lays its
 * voices over one another with Play, which adds to what is there, so the order of the voices does
 * not matter. Echo has to come after the last of them and Master after Echo, because Echo repeats
 * what is already mixed and Master measures the final peak.
 */
#include "sounds/Music.h"

#include "sounds/Score.h"

namespace tools {

Track MapMusic() {
    constexpr double kEighth = 0.3;
    constexpr double kBar = 8 * kEighth;
    constexpr int kBars = 16;
    Track track(kBars * kBar, Track::Kind::Loop);

    // Each bar holds eight steps, so the sixteen bars fill the track's 16 * 2.4 = 38.4 seconds. A
    // dropped or extra rest would shift everything after it against the other voices.
    const std::string tune =
        "A4 . C5 . F5 . E5 C5 | D5 . . A4 . . F4 A4 | Bb4 . D5 . F5 . D5 Bb4 | C5 . . G4 . . . . | "
        "A4 . C5 . F5 . G5 A5 | F5 . . D5 . . A4 C5 | D5 . Bb4 . C5 . E5 . | F5 . . . . . . . | "
        "D5 . F5 . Bb5 . A5 G5 | A5 . . F5 . . C5 . | Bb4 . D5 . G5 . F5 D5 | E5 . . C5 . . . . | "
        "D5 . F5 . Bb5 . A5 G5 | A5 . F5 . D5 . . C5 | Bb4 . D5 . G4 . A4 Bb4 | C5 . . . . . G4 .";
    const std::string chords =
        "A3+C4+F4 A3+C4+F4 | A3+D4+F4 A3+D4+F4 | Bb3+D4+F4 Bb3+D4+F4 | G3+C4+E4 G3+C4+E4 | "
        "A3+C4+F4 A3+C4+F4 | A3+D4+F4 A3+D4+F4 | Bb3+D4+G4 G3+C4+E4 | A3+C4+F4 A3+C4+F4 | "
        "Bb3+D4+F4 Bb3+D4+F4 | A3+C4+F4 A3+C4+F4 | Bb3+D4+G4 Bb3+D4+G4 | G3+C4+E4 G3+C4+E4 | "
        "Bb3+D4+F4 Bb3+D4+F4 | A3+D4+F4 A3+D4+F4 | Bb3+D4+G4 Bb3+D4+G4 | G3+C4+E4 Bb3+C4+E4";
    const std::string bass =
        "F2 C3 | D3 A2 | Bb2 F2 | C3 G2 | F2 C3 | D3 A2 | G2 C3 | F2 A2 | "
        "Bb2 D3 | F2 A2 | G2 Bb2 | C3 G2 | Bb2 F2 | D3 A2 | G2 Bb2 | C3 G2";

    Play(track, kMarimba, {.steps = tune, .stepSeconds = kEighth, .gain = 0.8});
    Play(track, kKeys, {.steps = tune, .stepSeconds = kEighth, .gain = 0.3});
    // Half-bar steps that begin 0.6 s late put the chords at 0.6 s and 1.8 s of each bar, between
    // the bass notes at 0 s and 1.2 s.
    Play(track, kHarp, {.steps = chords, .stepSeconds = kBar / 2, .at = kBar / 4, .gain = 0.22});
    Play(track, kBass, {.steps = bass, .stepSeconds = kBar / 2, .gain = 0.5});

    SeededRandom random(1);
    for (int beat = 0; beat < 4 * kBars; ++beat) {
        // Odd eighths only, so the ticks fall between the beats: at 0.3 s, 0.9 s, 1.5 s and so on,
        // every second one louder.
        track.Add((2 * beat + 1) * kEighth, Hiss({0.07, 3400, 3400, 0.3}, random), beat % 2 == 0 ? 0.02 : 0.035);
    }
    return track.Echo(0.2).Master(0.7);
}

Track GameMusic() {
    constexpr double kEighth = 0.42;
    constexpr double kBar = 8 * kEighth;
    constexpr int kBars = 12;
    Track track(kBars * kBar, Track::Kind::Loop);

    const std::string tune =
        "E5 . . . G5 . . . | . . E5 . C5 . . . | A4 . . . C5 . E5 . | D5 . . . . . . . | "
        "G5 . . . E5 . D5 . | C5 . . . . . E5 . | D5 . . C5 A4 . . . | G4 . . . . . . . | "
        "A4 . C5 . A5 . . . | G5 . . . E5 . . . | D5 . . . E5 . C5 . | D5 . . . . . . .";
    const std::string ripples =
        "C4 G4 . E4 . G4 . . | A3 E4 . C4 . G4 . . | F3 C4 . A3 . E4 . . | G3 D4 . B3 . A4 . . | "
        "E3 B3 . G4 . D4 . . | A3 E4 . C4 . G4 . . | D4 F4 . A3 . E4 . . | G3 D4 . B3 . D4 . . | "
        "F3 C4 . E4 . G4 . . | E3 C4 . G4 . C4 . . | D4 A3 . F4 . A4 . . | G3 D4 . A4 . B3 . .";
    // A step lasts a whole bar here, so a "|" marks off four bars instead of one.
    const std::string chords =
        "C3+G3+E4 A2+G3+C4 F2+A3+C4 G2+B3+D4 | E3+G3+B3 A2+G3+C4 D3+A3+F4 G2+B3+D4 | "
        "F2+A3+C4 E3+G3+C4 D3+A3+F4 G2+B3+D4";

    Play(track, kKeys, {.steps = tune, .stepSeconds = kEighth, .gain = 0.6});
    Play(track, kHarp, {.steps = ripples, .stepSeconds = kEighth, .gain = 0.33});
    Play(track, kPad, {.steps = chords, .stepSeconds = kBar, .gain = 0.13});
    return track.Echo(0.3).Master(0.6);
}

}  // namespace tools
