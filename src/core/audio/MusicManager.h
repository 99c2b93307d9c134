#pragma once

#include <string>
#include <vector>

#include "core/audio/SoundsNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Task.h"

namespace core {

// Plays every sound of the game: the music, one effect at a time, and a second effect beside it. Whatever starts
// cuts off the effect.
class MusicManager : public engine::Living {
public:
    struct MusicData {
        SoundsNames soundName{};
        std::string audioClip;
    };

    // The sound table of data/sounds.json.
    static std::vector<MusicData> LoadSounds();

    explicit MusicManager(engine::AudioMixer& mixer, std::vector<MusicData> sounds = LoadSounds());

    // Music that is asked for before this is not played.
    void Enable();
    bool IsReadyForPlay() const { return _isReadyToPlayMusic; }
    const engine::Event<>& OnMusicManagerReady() const { return _onMusicManagerReady; }

    void PlaySound(SoundsNames nameSound) { PlaySoundAsync(nameSound); }
    void PlaySoundWithLoop(SoundsNames nameSound) { PlaySoundWithLoopAsync(nameSound); }
    void PlayMusic(SoundsNames nameSound);
    // The click of a word's first to fifth letter; any other number gets the fifth.
    void PlayInputButtonSound(int numberCounter);

    // Each ends when the clip has started, and fails if the table lacks the sound.
    engine::Task<> PlaySoundAsync(SoundsNames nameSound) { return Start(&_gameSound, nameSound, false); }
    engine::Task<> PlaySoundWithLoopAsync(SoundsNames nameSound) { return Start(&_gameSound, nameSound, true); }
    engine::Task<> PlaySoundParallellAsync(SoundsNames nameSound, bool loop);

    void StopSound() { _gameSound.Stop(); }
    void StopParallelSound() { _parallelSound.Stop(); }

    void TurnOnMusic();
    void TurnOffMusic();
    void TurnOnSounds();
    void TurnOffSounds();
    bool IsMusicOn() const { return GetMusicVolume() > engine::AudioMixer::kSilence; }
    bool IsSoundsOn() const { return GetSoundsVolume() > engine::AudioMixer::kSilence; }
    // In decibels.
    float GetMusicVolume() const;
    float GetSoundsVolume() const;

    const engine::AudioSource& GameMusic() const { return _gameMusic; }
    const engine::AudioSource& GameSound() const { return _gameSound; }
    const engine::AudioSource& ParallelSound() const { return _parallelSound; }
    // On any of the three sources.
    bool IsPlaying(SoundsNames nameSound) const;
    const engine::Event<SoundsNames>& OnPlayed() const { return _onPlayed; }

private:
    const MusicData& GetMusicData(SoundsNames nameSound) const;
    engine::Task<> Start(engine::AudioSource* source, SoundsNames nameSound, bool loop);

    engine::AudioMixer& _audioMixer;
    const std::vector<MusicData> _sounds;
    engine::AudioSource _gameMusic;
    engine::AudioSource _gameSound;
    engine::AudioSource _parallelSound;
    bool _isReadyToPlayMusic = false;
    engine::Event<> _onMusicManagerReady;
    engine::Event<SoundsNames> _onPlayed;
};

}  // namespace core
