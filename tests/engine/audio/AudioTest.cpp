/*
 * Follows sound from clip files to the output. AudioSource plays a clip on a channel of its
 * AudioMixer, which turns levels and volumes into gains for an AudioOutput; Mixdown adds the
 * channels up into samples, and Speakers is tried as a whole. Time comes from the headless clock
 * and the output is mocked where only the commands matter. The mixdown tests compare real samples,
 * so they depend on the shipped sound files.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixdown.h"
#include "engine/audio/Speakers.h"
#include "support/engine/Headless.h"

namespace engine {
namespace {

using testing::DoubleNear;

struct MockOutput : AudioOutput {
    MOCK_METHOD(void, Play, (int, const std::string&, bool), (override));
    MOCK_METHOD(void, Stop, (int), (override));
    MOCK_METHOD(void, SetGain, (int, double), (override));
};

struct AudioTest : testing::Test, test::Headless {
    const AudioClip beep{"beep.wav", 2s};
};

// The expected length comes from the file size: after a 44-byte header, 22050 samples of 2 bytes
// make one second, so a file of 44144 bytes would last 1 s. A missing file or one of another kind
// gives no clip.
TEST_F(AudioTest, AClipIsAsLongAsItsSamplesAndMustBeAWavFile) {
    constexpr double kHeaderBytes = 44;
    constexpr double kBytesPerSecond = 2 * 22050;
    const auto bytes =
        static_cast<double>(std::filesystem::file_size(QUILLORY_SOURCE_DIR "/assets/sounds/CashRing.wav"));
    EXPECT_NEAR(AudioClip::Open("sounds/CashRing.wav").value().length.count(), (bytes - kHeaderBytes) / kBytesPerSecond,
                0.001);
    EXPECT_FALSE(AudioClip::Open("sounds/Missing.wav"));
    EXPECT_FALSE(AudioClip::Open("icons/coin.svg"));
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthUnlessItLoops) {
    AudioMixer mixer;
    AudioSource once(mixer, "level");
    AudioSource looping(mixer, "level");
    once.Play(beep, false);
    looping.Play(beep, true);

    // The clip lasts 2 s: it still plays at 1.9 s and has ended at 2.1 s, while the looping one
    // goes on.
    clock.Advance(1.9s);
    EXPECT_TRUE(once.IsPlaying());
    clock.Advance(0.2s);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(AudioTest, ALevelReachesTheOutputForItsOwnSourcesOnly) {
    auto owned = std::make_unique<testing::NiceMock<MockOutput>>();
    // Taken before the mixer becomes the owner; the reference holds for as long as the mixer
    // lives.
    MockOutput& output = *owned;
    AudioMixer mixer(std::move(owned));
    const AudioSource music(mixer, "music");
    AudioSource effect(mixer, "effects");

    // The expectations below must be met in this order. Gains for the music source's channel are
    // not among them, so one sent there would fail the test.
    const testing::InSequence inOrder;
    EXPECT_CALL(output, Play(1, "beep.wav", true));
    // A level of -20 dB is a factor of 10^(-20/20) = 0.1; the volume of 0.5 then makes it 0.05,
    // and silence must give exactly 0.
    EXPECT_CALL(output, SetGain(1, DoubleNear(0.1, 1e-6)));
    EXPECT_CALL(output, SetGain(1, DoubleNear(0.05, 1e-6)));
    EXPECT_CALL(output, SetGain(1, 0));
    EXPECT_CALL(output, Stop(1));
    effect.Play(beep, true);
    mixer.SetLevel("effects", -20);
    effect.SetVolume(0.5);
    mixer.SetLevel("effects", AudioMixer::kSilence);
    effect.Stop();
}

TEST_F(AudioTest, TheMixdownAddsItsChannelsWithoutOverflowAndLoopsWithoutAGap) {
    const std::string click = "sounds/MenuButtonClick.wav";
    const AudioClip::Samples samples = AudioClip::ReadSamples(click);
    // The clip needs a peak above 1000, so that a gain of 100 surely passes the 16-bit limit of
    // 32767 further down.
    ASSERT_GT(std::ranges::max(samples), 1000);
    Mixdown mixdown;
    mixdown.Play(0, click, true);
    mixdown.Play(1, click, false);
    mixdown.SetGain(0, 0.5);
    mixdown.SetGain(1, 0.5);
    // Two halves of the same clip add up to the clip itself.
    EXPECT_EQ(mixdown.Take(samples.size()), samples);

    mixdown.SetGain(0, 1);
    // Channel 1 has ended and channel 0 starts over right at the first sample, so at full gain it
    // alone yields the same samples again. A gap in the loop would shift them.
    EXPECT_EQ(mixdown.Take(samples.size()), samples);

    mixdown.SetGain(0, 100);
    // A sum that is too large stays at the highest value instead of wrapping round to a negative
    // one.
    EXPECT_EQ(std::ranges::max(mixdown.Take(samples.size())), std::numeric_limits<std::int16_t>::max());

    mixdown.Stop(0);
    EXPECT_THAT(mixdown.Take(samples.size()), testing::Each(0));
}

// A long clip is let go once no channel plays it, and read again when it is asked for; one that a channel still plays
// goes on where it is.
TEST_F(AudioTest, TheMixdownPlaysLongClipsWholeWhileOthersComeAndGo) {
    const std::string game = "sounds/GameMusic.wav";
    const std::string map = "sounds/MapMusic.wav";
    const std::string click = "sounds/MenuButtonClick.wav";
    constexpr std::size_t kCount = 4096;
    // The stretch of 4096 samples that a clip has reached after that many earlier takes. It does
    // not wrap at the clip's end.
    const auto part = [](const std::string& reference, std::size_t turn) {
        const AudioClip::Samples samples = AudioClip::ReadSamples(reference);
        const auto from = samples.begin() + static_cast<std::ptrdiff_t>(turn * kCount);
        return AudioClip::Samples(from, from + kCount);
    };
    // If both clips began alike, the comparisons below could not tell one from the other.
    ASSERT_NE(part(game, 0), part(map, 0));

    // Which clip each channel is asked to play, in turn. The last one on each music channel is what it plays.
    const std::vector<std::vector<std::pair<int, std::string>>> orders{
        {{0, game}, {0, map}, {0, game}},
        {{0, game}, {1, map}, {1, click}, {1, map}},
        {{0, map}, {0, click}, {1, map}, {1, game}, {0, map}},
        {{0, game}, {1, click}, {0, click}, {1, game}},
    };
    for (const auto& order : orders) {
        Mixdown mixdown;
        std::map<int, std::string> playing;
        for (const auto& [channel, reference] : order) {
            mixdown.Play(channel, reference, true);
            playing[channel] = reference;
        }
        // Each Take moves every channel on, even a muted one. In the second order channel 0 is
        // heard first, with samples 0 to 4095 of its clip, and channel 1 next, so it must be at
        // 4096 to 8191 of its own.
        std::size_t turn = 0;
        for (const auto& [channel, reference] : playing) {
            for (const auto& [other, unused] : playing) {
                mixdown.SetGain(other, other == channel ? 1 : 0);
            }
            const AudioClip::Samples heard = mixdown.Take(kCount);
            // The click is there to push long clips out; only the long ones are compared.
            if (reference != click) {
                EXPECT_EQ(heard, part(reference, turn)) << reference << " on channel " << channel;
            }
            ++turn;
        }
    }
}

TEST_F(AudioTest, TheSpeakersMakeNoComplaintWithOrWithoutADevice) {
    {
        Speakers speakers;
        speakers.SetGain(0, 0);
        speakers.Play(0, "sounds/CashRing.wav", false);
    }
    // The speakers are already destroyed here, so a complaint made while closing would be found
    // too.
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
