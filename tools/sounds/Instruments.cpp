/*
 * Synthesises short sounds sample by sample. Instrument::Play adds up decaying sine waves for a
 * note of fixed pitch, while Glide, Hiss and Propeller each hand Render a voice and leave the
 * sliding pitch and the loudness curve to it. Render calls the voice once for each sample, in
 * order, so a voice may keep state between samples, as Hiss does.
 */
#include "sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Partials nearer to half the sample rate would fold back as false notes.
constexpr double kHighestHertz = 0.45 * kSampleRate;
// The last 35 % of a note fades out: one of 3 seconds starts to fade at 1.95.
constexpr double kReleaseShare = 0.35;
// A lower value narrows the band that Hiss lets through and makes it ring more.
constexpr double kHissDamping = 0.7;
constexpr int kEngineHarmonics = 7;
// The loudness swells once in five cycles, which is 20 times a second at 100 Hz.
constexpr double kBladesPerCycle = 0.2;
constexpr double kBladeDepth = 0.35;

// Rises smoothly from 0 to 1, and stays there.
double Ramp(double share) {
    // The share must not be negative, as the cosine would make the ramp rise again on that side.
    return (1 - std::cos(std::numbers::pi * std::min(share, 1.0))) / 2;
}

// Shapes what `voice` gives for each sample, from the pitch and the phase that the sweep has reached.
template <typename Voice>
Samples Render(const Sweep& sweep, Voice voice) {
    Samples samples(SampleCount(sweep.seconds));
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double share = static_cast<double>(index) / static_cast<double>(samples.size());
        // Equal times give equal ratios, so a sweep from 200 to 800 Hz passes 400 halfway. Both
        // ends must be above zero.
        const double hertz = sweep.fromHertz * std::pow(sweep.toHertz / sweep.fromHertz, share);
        // Summed step by step, because hertz times the elapsed time would give a wrong pitch while
        // hertz is changing.
        phase += kTurn * hertz / kSampleRate;
        // Here the attack is a share of the sweep, between 0 and 1, and the loudness peaks at it.
        // With 0.25 the sound is down to Ramp(0.5 / 0.75) = 0.75 halfway through.
        samples[index] = voice(hertz, phase) * Ramp(share / sweep.attack) * Ramp((1 - share) / (1 - sweep.attack));
    }
    return samples;
}

}  // namespace

// For instruments, unlike sweeps, the attack is in seconds, as is the length.
const Instrument kMarimba{
    .attack = 0.003, .length = 0.7, .partials = {{1, 1, 0.14}, {4, 0.22, 0.035}, {9.2, 0.04, 0.012}}};
const Instrument kChime{
    .attack = 0.003, .length = 1.4, .partials = {{1, 1, 0.36}, {2, 0.2, 0.2}, {3, 0.07, 0.1}, {5.4, 0.04, 0.04}}};
const Instrument kCoin{
    .attack = 0.001, .length = 0.35, .partials = {{1, 1, 0.07}, {1.51, 0.5, 0.05}, {2.32, 0.3, 0.03}}};
const Instrument kHarp{
    .attack = 0.005, .length = 1.4, .partials = {{1, 1, 0.42}, {2, 0.36, 0.22}, {3, 0.14, 0.12}, {4, 0.05, 0.07}}};
const Instrument kHorn{.attack = 0.025,
                       .length = 0.8,
                       .partials = {{1, 1, 0.4}, {2, 0.55, 0.33}, {3, 0.3, 0.25}, {4, 0.14, 0.18}, {5, 0.06, 0.12}}};
const Instrument kKeys{
    .attack = 0.008, .length = 3, .partials = {{1, 1, 0.9}, {2, 0.22, 0.5}, {3, 0.05, 0.25}, {4, 0.03, 0.12}}};
const Instrument kPad{
    .attack = 0.9, .length = 4.2, .partials = {{1, 1, 6}, {1.003, 0.45, 6}, {2, 0.16, 4}, {2.995, 0.05, 3}}};
const Instrument kBass{.attack = 0.015, .length = 1.8, .partials = {{1, 1, 0.7}, {2, 0.45, 0.45}, {3, 0.15, 0.25}}};

Samples Instrument::Play(double hertz) const {
    Samples samples(SampleCount(length));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        for (const Partial& partial : partials) {
            if (const double pitch = hertz * partial.ratio; pitch < kHighestHertz) {
                // After `decay` seconds a partial is down to about 37 % of its gain.
                samples[index] += partial.gain * std::exp(-time / partial.decay) * std::sin(kTurn * pitch * time);
            }
        }
        samples[index] *= Ramp(time / attack) * Ramp((length - time) / (kReleaseShare * length));
    }
    return samples;
}

Samples Glide(const Sweep& sweep) {
    return Render(sweep, [](double, double phase) { return std::sin(phase); });
}

// White noise through a state-variable filter, which is stable for the pitches below 3500 Hz used here.
Samples Hiss(const Sweep& sweep, SeededRandom& random) {
    double low = 0;
    double band = 0;
    return Render(sweep, [&](double hertz, double) {
        // Follows the sweep, so it is computed anew for each sample.
        const double tuning = 2 * std::sin(std::numbers::pi * hertz / kSampleRate);
        low += tuning * band;
        // Uses the `low` just updated; this order is part of the filter. Each sample draws one
        // random number, so a longer hiss changes what later users of `random` get.
        band += tuning * (random.Between(-1, 1) - low - kHissDamping * band);
        return band;
    });
}

Samples Propeller(const Sweep& sweep) {
    return Render(sweep, [](double, double phase) {
        double buzz = 0;
        for (int harmonic = 1; harmonic <= kEngineHarmonics; ++harmonic) {
            // Weights of 1 / harmonic approach a sawtooth wave.
            buzz += std::sin(harmonic * phase) / harmonic;
        }
        // Swings the loudness between 0.65 and 1.35. The phase must run on unwrapped: set back to
        // 0 after each turn, a fifth of it would never complete a swell.
        return buzz * (1 + kBladeDepth * std::sin(kBladesPerCycle * phase));
    });
}

}  // namespace tools
