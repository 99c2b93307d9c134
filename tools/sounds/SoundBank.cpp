/*
 * Composes the effects from phrases, slides, noise and scattered coins or banknotes, and lists
 * them with the two music tracks under their file names. An effect starts as a Tune or an empty
 * Track, gets its further layers, then perhaps an Echo, and last one Master call. Master rescales
 * the whole mix, so the gains before it only set the balance between layers, and kSoft, kPlain or
 * kFestive decides how loud the effect is.
 */
#include "sounds/SoundBank.h"

#include "sounds/Music.h"
#include "sounds/Score.h"

// The numbers in this file are the score itself: seconds, pitches and gains.
namespace tools {
namespace {

// What is heard most often is softest.
constexpr double kSoft = 0.35;
constexpr double kPlain = 0.5;
constexpr double kFestive = 0.65;
constexpr double kRoom = 0.16;

// Returns the phrase without echo or levelling, so that callers can still add layers; they call
// Master themselves.
Track Tune(double seconds, const Instrument& instrument, const Phrase& phrase,
           Track::Kind kind = Track::Kind::OneShot) {
    Track track(seconds, kind);
    Play(track, instrument, phrase);
    return track;
}

// Coins falling one after another, a little out of step.
void AddCoins(Track& track, double at, double seconds, int count, double gain) {
    SeededRandom random(count);
    for (int coin = 0; coin < count; ++coin) {
        // Each coin falls in the first 60% of its own slot of seconds / count, so the coins keep
        // their order. Six coins in 0.45 s get slots of 0.075 s, and the first falls within 0.045
        // s.
        const double time = at + seconds * (coin + random.Between(0, 0.6)) / count;
        const double hertz = random.Between(1900, 2900);
        track.Add(time, kCoin.Play(hertz), gain * random.Between(0.5, 1));
    }
}

// Banknotes being counted.
void AddBanknotes(Track& track, double seconds, int count, double gain) {
    SeededRandom random(count);
    for (int note = 0; note < count; ++note) {
        track.Add(seconds * note / count, Hiss({0.07, random.Between(1400, 2000), 3200, 0.25}, random), gain);
    }
}

Track Letter(const std::string& note) {
    return Tune(0.35, kMarimba, {note}).Master(kSoft);
}

Track MenuClick() {
    Track track(0.09);
    track.Add(0, Glide({0.07, 380, 760, 0.08})).Add(0, Glide({0.02, 1500, 1100, 0.15}), 0.2);
    return track.Master(kSoft);
}

Track Wand() {
    SeededRandom random(1);
    Track track = Tune(1.3, kChime, {"C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.05});
    // The hiss swells for 0.6 * 0.8 = 0.48 s, and so peaks just before the last of the eleven
    // chimes at 0.5 s.
    return track.Add(0, Hiss({0.8, 900, 3400, 0.6}, random), 0.35).Echo(kRoom).Master(kPlain);
}

Track Aim() {
    Track track = Tune(0.5, kChime, {"A5 A5", 0.1, 0.14, 0.6});
    // The slide ends at 880 Hz, the pitch of A5, just after the first chime strikes at 0.14 s.
    return track.Add(0, Glide({0.16, 300, 880, 0.6})).Master(kSoft);
}

Track Arrow() {
    SeededRandom random(2);
    Track track = Tune(0.8, kMarimba, {"G4+G5", 0, 0.26, 0.6});
    return track.Add(0, Hiss({0.28, 700, 3000, 0.8}, random), 0.6).Add(0.26, Glide({0.14, 260, 90})).Master(kPlain);
}

Track Scratching() {
    SeededRandom random(3);
    Track track(0.26);
    // One stroke up and one down, overlapping by 0.01 s so that no gap opens between them.
    track.Add(0, Hiss({0.13, 1500, 2900, 0.3}, random)).Add(0.12, Hiss({0.13, 2700, 1400, 0.3}, random), 0.8);
    return track.Master(kSoft);
}

Track ScratchOff() {
    SeededRandom random(4);
    Track track = Tune(0.7, kChime, {"E6", 0, 0.28, 0.4});
    return track.Add(0, Hiss({0.36, 900, 3300, 0.55}, random)).Master(kSoft);
}

// Left without Master, which the callers in MakeSoundBank apply. The noise falls from 1100 to 500
// Hz whether the engine's pitch rises or falls.
Track Flight(const Sweep& engine) {
    SeededRandom random(5);
    Track track(engine.seconds);
    return track.Add(0, Propeller(engine), 0.5).Add(0, Hiss({engine.seconds, 1100, 500, engine.attack}, random));
}

Track Landing() {
    Track track = Tune(1.4, kChime, {"G5 E5+C6", 0.28, 0.12});
    return track.Add(0, Propeller({0.45, 120, 70, 0.1}), 0.3).Echo(kRoom).Master(kPlain);
}

Track Chest() {
    Track track = Tune(1.4, kHarp, {"G4 C5 E5 G5 C6+E6", 0.06, 0.16, 0.7});
    track.Add(0, Glide({0.1, 220, 110})).Add(0.07, Glide({0.12, 300, 620, 0.3}), 0.5);
    // The coins start once the harp has reached its last chord at 0.16 + 4 * 0.06 = 0.4 s.
    AddCoins(track, 0.45, 0.45, 6, 0.3);
    return track.Echo(kRoom).Master(kFestive);
}

Track CoinsLanding() {
    Track track(0.8);
    AddCoins(track, 0, 0.5, 8, 1);
    return track.Master(kSoft);
}

Track CashLanding() {
    Track track = Tune(0.8, kChime, {"G6", 0, 0.26, 0.5});
    AddBanknotes(track, 0.26, 4, 1);
    return track.Master(kSoft);
}

Track CashRegister() {
    Track track = Tune(1.1, kChime, {"C7+E7", 0, 0.14, 0.5});
    AddBanknotes(track, 0.12, 2, 0.8);
    AddCoins(track, 0.16, 0.25, 4, 0.25);
    return track.Add(0, Glide({0.06, 300, 150}), 0.7).Master(kPlain);
}

// A prize: a phrase, and as many coins as it is worth.
Track Prize(double seconds, const Instrument& instrument, const Phrase& phrase, int coins) {
    Track track = Tune(seconds, instrument, phrase);
    // The coins start between 25% and 70% of the length, before Master's fade-out begins at 75%.
    // With no coins the loop in AddCoins does not run, so its division by count is never reached.
    AddCoins(track, 0.25 * seconds, 0.45 * seconds, coins, 0.45);
    return track.Echo(kRoom).Master(kFestive);
}

Track Celebration() {
    // Sixteen steps of 0.2 s match the 3.2 s loop exactly, as do the four horn chords of 0.8 s, so
    // it repeats in time. The chimes come 0.4 s after each chord.
    Track track = Tune(3.2, kMarimba, {"C5 E5 G5 C6 | A4 C5 F5 A5 | B4 D5 G5 B5 | C6 G5 E6 .", 0.2}, Track::Kind::Loop);
    Play(track, kHorn, {"C4+E4+G4 C4+F4+A4 D4+G4+B4 E4+G4+C5", 0.8, 0, 0.25});
    Play(track, kChime, {"G6 A6 D7 C7", 0.8, 0.4, 0.2});
    return track.Echo(kRoom).Master(kPlain);
}

Track MoneyRain() {
    Track track = Tune(1.6, kChime, {"E6 G6 A6 C7 A6 G6 C7 G6", 0.2, 0, 0.3}, Track::Kind::Loop);
    // Sixteen banknotes in 1.6 s make two for each of the eight chimes, and the beat carries on
    // over the loop's end.
    AddBanknotes(track, 1.6, 16, 0.7);
    return track.Echo(kRoom).Master(kSoft);
}

}  // namespace

std::vector<Sound> MakeSoundBank() {
    return {
        {"ButtonClick_1", Letter("C5")},
        {"ButtonClick_2", Letter("D5")},
        {"ButtonClick_3", Letter("E5")},
        {"ButtonClick_4", Letter("G5")},
        {"ButtonClick_5", Letter("A5")},
        {"OpenLetterHelp", Wand()},
        {"OpenOneWords", Tune(0.9, kChime, {"E5 G5 C6", 0.08}).Echo(kRoom).Master(kPlain)},
        {"OpenAllWords", Prize(1.5, kChime, {"C5 E5 G5 C6 . G5 C6+E6", 0.09}, 0)},
        {"MapMusic", MapMusic()},
        {"GameMusic", GameMusic()},
        {"MenuButtonClick", MenuClick()},
        {"Scratching", Scratching()},
        {"CongratulationRealMoney", Prize(2.0, kHorn, {"G4 C5 E5 E5+G5 . C5+E5 C5+E5+G5+C6", 0.14}, 12)},
        {"CongratulationCoins", Prize(1.7, kHorn, {"C5 C5 E5 C5+E5+G5", 0.13}, 14)},
        {"ArrowBoosterPressesLetter", Arrow()},
        {"ArrowBoosterHitsTarget", Aim()},
        {"BonusWord", Tune(0.9, kHarp, {"A5 E6 D6 A6", 0.07}).Echo(kRoom).Master(kPlain)},
        {"CashBalanceUpdated", CashLanding()},
        {"CoinsBalanceUpdated", CoinsLanding()},
        {"GpBalanceUpdated", Tune(0.7, kMarimba, {"G5 A5 C6 D6 E6 G6", 0.055}).Echo(kRoom).Master(kSoft)},
        {"ScratchOff", ScratchOff()},
        {"AirplaneArrived", Landing()},
        {"AirplanePassing", Flight({1.6, 175, 105, 0.5}).Master(kSoft)},
        {"AirplaneFull", Flight({2.8, 110, 160, 0.4}).Master(kSoft)},
        {"ClampRewardLevelCompleted", Chest()},
        {"CoinsWinScratch", Prize(1.1, kMarimba, {"G5 C6 E6", 0.09}, 7)},
        {"BoosterWinScratch", Prize(1.1, kHarp, {"C5 G5 D6 G6", 0.08}, 0)},
        {"CashWinScratch", Prize(1.3, kChime, {"A5 C6 E6+A6", 0.11}, 4)},
        {"CashRing", CashRegister()},
        {"LevelCompleteAnimation", Celebration()},
        {"DollarAnimation", MoneyRain()},
        {"WinScreenGpWin", Prize(1.6, kHarp, {"F4 A4 C5 F5 G4 B4 D5 G5 C5+E5+C6", 0.075}, 0)},
        {"WinScreenCashWin", Prize(1.7, kHorn, {"E4+G4 F4+A4 G4+B4 G4+C5+E5", 0.15}, 9)},
    };
}

}  // namespace tools
