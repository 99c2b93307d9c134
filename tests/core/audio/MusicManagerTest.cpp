/*
 * Plays sounds and music through a manager on a test mixer and checks which of them still play
 * afterwards. Three sources are involved: the music, which loops, the effect, where a new sound
 * takes the place of the last, and the parallel sound, which outlasts the next effect. Time is
 * moved by hand with the fixture's clock.
 */
#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "support/engine/Headless.h"

namespace core {
namespace {

using enum SoundsNames;

struct MusicManagerTest : testing::Test, test::Headless {
    // Declared before the manager, which is built from it and would otherwise receive a mixer not
    // yet constructed.
    engine::AudioMixer mixer;
    MusicManager music{mixer};
};

TEST_F(MusicManagerTest, EverySoundHasAClipThatPlays) {
    // Relies on the enum counting up from 0 without gaps and on WinScreenCashWin being its last
    // value; a sound added behind it would go unchecked.
    for (int value = 0; value <= static_cast<int>(WinScreenCashWin); ++value) {
        const auto sound = static_cast<SoundsNames>(value);
        EXPECT_TRUE(music.PlaySoundAsync(sound).IsDone());
        EXPECT_TRUE(music.IsPlaying(sound)) << NameOf(sound);
    }
}

TEST_F(MusicManagerTest, MusicWaitsForTheManagerThenCutsOffTheEffectAndLoops) {
    music.PlaySoundWithLoop(Scratching);
    music.PlayMusic(MapMusic);
    music.Enable();
    int readiness = 0;
    music.OnMusicManagerReady().Subscribe(music.Life(), [&] { ++readiness; });
    Wait(engine::Seconds{0.1});
    EXPECT_EQ(readiness, 1) << "told also to whoever subscribed just after it was enabled";
    // Asked for before the manager was enabled, so it is dropped and not made up for later.
    EXPECT_FALSE(music.IsPlaying(MapMusic));
    EXPECT_TRUE(music.IsPlaying(Scratching));

    music.PlayMusic(GameMusic);
    EXPECT_FALSE(music.IsPlaying(Scratching));
    music.PlaySound(CashRing);
    clock.Advance(10min);
    EXPECT_TRUE(music.IsPlaying(GameMusic));
    EXPECT_FALSE(music.IsPlaying(CashRing));
}

TEST_F(MusicManagerTest, AParallelSoundCutsOffTheEffectButOutlastsTheNextOne) {
    music.PlaySound(CashRing);
    music.PlaySoundParallellAsync(DollarAnimation, true);
    EXPECT_FALSE(music.IsPlaying(CashRing));

    music.PlaySound(BonusWord);
    EXPECT_TRUE(music.IsPlaying(DollarAnimation));
    music.StopParallelSound();
    EXPECT_FALSE(music.IsPlaying(DollarAnimation));
    EXPECT_TRUE(music.IsPlaying(BonusWord));
}

TEST_F(MusicManagerTest, TheClickFollowsTheWordsLengthUpToFive) {
    for (const auto& [length, click] : {std::pair(-1, ButtonClick_5),
                                        {0, ButtonClick_5},
                                        {1, ButtonClick_1},
                                        {4, ButtonClick_4},
                                        {7, ButtonClick_5}}) {
        // Stops the last click; otherwise the second row, which expects the same clip as the
        // first, could pass on what was still playing.
        music.StopSound();
        music.PlayInputButtonSound(length);
        EXPECT_TRUE(music.IsPlaying(click)) << length;
    }
}

TEST_F(MusicManagerTest, EachSwitchSilencesItsOwnSourcesWhichPlayOn) {
    music.TurnOffSounds();
    music.PlaySound(CashRing);
    EXPECT_FALSE(music.IsSoundsOn());
    EXPECT_TRUE(music.IsPlaying(CashRing));
    EXPECT_EQ(music.GameSound().Gain() + music.ParallelSound().Gain(), 0);
    EXPECT_NEAR(music.GameMusic().Gain(), 0.316, 0.001);

    music.TurnOnSounds();
    music.TurnOffMusic();
    EXPECT_FALSE(music.IsMusicOn());
    EXPECT_EQ(music.GameMusic().Gain(), 0);
    EXPECT_EQ(music.GameSound().Gain(), 1);
}

TEST_F(MusicManagerTest, ASoundThatCannotPlayIsLoggedAndLeavesTheSourcesAlone) {
    // A table with a working row, a row whose file is missing and no row for ScratchOff, so both
    // ways of failing are tried after a sound that plays.
    MusicManager sparse(mixer, {{CashRing, "sounds/CashRing.wav"}, {BonusWord, "sounds/Missing.wav"}});
    sparse.PlaySound(CashRing);
    sparse.PlaySound(BonusWord);
    sparse.PlaySound(ScratchOff);

    EXPECT_TRUE(sparse.IsPlaying(CashRing));
    EXPECT_TRUE(log.Has("Cannot load the clip sounds/Missing.wav"));
    EXPECT_TRUE(log.Has("no row for ScratchOff"));
}

}  // namespace
}  // namespace core
