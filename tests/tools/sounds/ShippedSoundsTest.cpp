/*
 * Compares the shipped sound files with what the synthesiser makes now, and checks their loudness,
 * ends, loops and pitch. Both sides pass through PcmOf, so the comparison is between samples and
 * leaves the headers out. Looping sounds are tested for a smooth join, the others for silence at
 * both ends.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>

#include <gmock/gmock.h>

#include "common/Files.h"
#include "sounds/Score.h"
#include "sounds/SoundBank.h"

namespace tools {
namespace {

using Pcm = std::vector<std::int16_t>;

constexpr std::size_t kHeaderBytes = 44;

// Skips a header of fixed length and reads two bytes a sample: 1044 bytes give 500 samples. The
// input must be at least as long as the header.
Pcm PcmOf(const std::string& wav) {
    Pcm samples((wav.size() - kHeaderBytes) / 2);
    std::memcpy(samples.data(), wav.data() + kHeaderBytes, 2 * samples.size());
    return samples;
}

std::string ShippedWav(const std::string& name) {
    return ReadFile(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets/sounds" / (name + ".wav"));
}

// A click is a kink in the wave, which shows as a large second difference.
int KinkAt(const Pcm& loop, std::size_t index) {
    // The index wraps, so the first and last samples are neighbours; adding the size first keeps
    // index 0 from going below zero. Samples 10, 12, 14 give 0, while 10, 30, 10 give 40.
    return std::abs(loop[(index + loop.size() - 1) % loop.size()] - 2 * loop[index] + loop[(index + 1) % loop.size()]);
}

// The join may bend no more sharply than the wave does within 200 samples on either side of it.
// The distance starts at 1 to keep the two samples of the join out of their own yardstick, and the
// loop must have at least 200 samples.
void ExpectNoSeam(const Pcm& loop) {
    constexpr std::size_t kNearby = 200;
    int usual = 0;
    for (std::size_t distance = 1; distance < kNearby; ++distance) {
        usual = std::max({usual, KinkAt(loop, distance), KinkAt(loop, loop.size() - 1 - distance)});
    }
    EXPECT_LE(std::max(KinkAt(loop, 0), KinkAt(loop, loop.size() - 1)), usual);
}

// Sounds of different lengths are unequal too, before any tolerance applies.
void ExpectSameSound(const Pcm& shipped, const Pcm& made) {
    // Maths libraries may round a sine differently.
    EXPECT_TRUE(std::ranges::equal(shipped, made, [](int left, int right) { return std::abs(left - right) <= 1; }));
}

TEST(ShippedSounds, AreTheSynthesisersOwnAndNeitherClipNorClick) {
    std::set<Pcm> distinct;
    std::set<std::string> loops;
    for (const Sound& sound : MakeSoundBank()) {
        SCOPED_TRACE(sound.name);
        const Pcm samples = PcmOf(ShippedWav(sound.name));
        ExpectSameSound(samples, PcmOf(sound.track.ToWav()));
        distinct.insert(samples);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak on either side of zero must be loud enough yet short of the 16-bit limit. The
        // plus sign turns the sample into an int, as the minus does, so that max gets two
        // arguments of one type.
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(8000), testing::Lt(30000)));
        if (sound.track.Loops()) {
            loops.insert(sound.name);
            ExpectNoSeam(samples);
        } else {
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
        }
    }
    EXPECT_EQ(distinct.size(), 33);
    // The set is sorted, so the names are listed here in alphabetical order.
    EXPECT_THAT(loops, testing::ElementsAre("DollarAnimation", "GameMusic", "LevelCompleteAnimation", "MapMusic"));
}

TEST(ShippedSounds, TheLettersRiseInPitch) {
    int previous = 0;
    for (int letter = 1; letter <= 5; ++letter) {
        const Pcm samples = PcmOf(ShippedWav("ButtonClick_" + std::to_string(letter)));
        int cycles = 0;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            // Counts each upward crossing of zero, which happens about once a cycle.
            cycles += samples[index - 1] < 0 && samples[index] >= 0 ? 1 : 0;
        }
        EXPECT_GT(cycles, previous) << letter;
        previous = cycles;
    }
}

TEST(Score, TunesNotesToConcertPitch) {
    // A5 is exactly twice 440 Hz, whereas C4 has no exact decimal value and needs a tolerance.
    EXPECT_DOUBLE_EQ(Hertz("A5"), 880);
    EXPECT_NEAR(Hertz("C4"), 261.63, 0.01);
    EXPECT_DOUBLE_EQ(Hertz("A#3"), Hertz("Bb3"));
    EXPECT_THROW((void)Hertz("H4"), std::invalid_argument);
}

}  // namespace
}  // namespace tools
