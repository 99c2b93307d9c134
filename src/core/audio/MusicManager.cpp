/*
 * Plays sounds through three sources on two mixer levels, one for music and one shared by both
 * effect sources. Requests to play end in Start, which looks up the clip, opens it, stops the
 * current effect, plays the clip and reports it through an event. Only PlayMusic waits for Enable;
 * effects play without it.
 */
#include "core/audio/MusicManager.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Assets.h"

namespace core {
namespace {

constexpr const char* kMusicLevel = "VolMusic";
constexpr const char* kSoundsLevel = "VolSounds";
constexpr float kMusicOnDecibels = -10;
constexpr float kSoundsOnDecibels = 0;

constexpr std::array kButtonClicks{SoundsNames::ButtonClick_1, SoundsNames::ButtonClick_2, SoundsNames::ButtonClick_3,
                                   SoundsNames::ButtonClick_4, SoundsNames::ButtonClick_5};

}  // namespace

std::vector<MusicManager::MusicData> MusicManager::LoadSounds() {
    std::vector<MusicData> sounds;
    // Each row needs both keys, as at() throws on a missing one. One bad row fails the whole load.
    for (const auto& row : nlohmann::json::parse(engine::Assets::ReadData("sounds.json"))) {
        const auto name = row.at("soundName").get<std::string>();
        const auto sound = SoundNamed(name);
        if (!sound) {
            throw std::runtime_error(fmt::format("[MusicManager] sounds.json names an unknown sound: {}", name));
        }
        sounds.push_back({*sound, row.at("audioClip").get<std::string>()});
    }
    return sounds;
}

MusicManager::MusicManager(engine::AudioMixer& mixer, std::vector<MusicData> sounds)
    : _audioMixer(mixer),
      _sounds(std::move(sounds)),
      _gameMusic(mixer, kMusicLevel),
      _gameSound(mixer, kSoundsLevel),
      _parallelSound(mixer, kSoundsLevel) {
    TurnOnMusic();
    TurnOnSounds();
}

// It is enabled while the run is being put together, so the news waits until those who listen have subscribed.
void MusicManager::Enable() {
    // The flag is set at once, so PlayMusic works even before the delayed event is raised.
    _isReadyToPlayMusic = true;
    engine::After(Life(), engine::Seconds{0}, [this] { _onMusicManagerReady.Raise(); });
}

void MusicManager::PlayMusic(SoundsNames nameSound) {
    if (_isReadyToPlayMusic) {
        Start(&_gameMusic, nameSound, true);
    }
}

void MusicManager::PlayInputButtonSound(int numberCounter) {
    // Numbers count from 1: 1 takes index 0 and 5 takes index 4, while 0 or 6 falls to the last
    // click.
    const bool hasOwnClick = numberCounter >= 1 && numberCounter <= std::ssize(kButtonClicks);
    PlaySound(hasOwnClick ? kButtonClicks.at(numberCounter - 1) : kButtonClicks.back());
}

engine::Task<> MusicManager::PlaySoundParallellAsync(SoundsNames nameSound, bool loop) {
    return Start(&_parallelSound, nameSound, loop);
}

void MusicManager::TurnOnMusic() {
    _audioMixer.SetLevel(kMusicLevel, kMusicOnDecibels);
    _gameMusic.SetVolume(1);
}

void MusicManager::TurnOffMusic() {
    // The mixer level doubles as the on/off state, since IsMusicOn compares it with kSilence.
    // Changing only the source's volume would leave the music reported as on.
    _audioMixer.SetLevel(kMusicLevel, engine::AudioMixer::kSilence);
    _gameMusic.SetVolume(0);
}

void MusicManager::TurnOnSounds() {
    _audioMixer.SetLevel(kSoundsLevel, kSoundsOnDecibels);
    _gameSound.SetVolume(1);
}

void MusicManager::TurnOffSounds() {
    _audioMixer.SetLevel(kSoundsLevel, engine::AudioMixer::kSilence);
    // The parallel source keeps its own volume, so the shared mixer level alone silences it.
    _gameSound.SetVolume(0);
}

float MusicManager::GetMusicVolume() const {
    return _audioMixer.Level(kMusicLevel);
}

float MusicManager::GetSoundsVolume() const {
    return _audioMixer.Level(kSoundsLevel);
}

bool MusicManager::IsPlaying(SoundsNames nameSound) const {
    const std::string& reference = GetMusicData(nameSound).audioClip;
    // Sources are matched by clip reference, so two sounds that share a clip both count as
    // playing. A sound without a table row throws before this.
    return std::ranges::any_of(std::array{&_gameMusic, &_gameSound, &_parallelSound}, [&](const auto* source) {
        return source->IsPlaying() && source->Clip()->reference == reference;
    });
}

// The first matching row wins. The reference stays valid as long as the manager, because the table
// is const.
const MusicManager::MusicData& MusicManager::GetMusicData(SoundsNames nameSound) const {
    const auto row = std::ranges::find(_sounds, nameSound, &MusicData::soundName);
    if (row == _sounds.end()) {
        throw std::out_of_range(fmt::format("[MusicManager] The sound table has no row for {}", NameOf(nameSound)));
    }
    return *row;
}

engine::Task<> MusicManager::Start(engine::AudioSource* source, SoundsNames nameSound, bool loop) {
    const std::string& reference = GetMusicData(nameSound).audioClip;
    const auto clip = engine::AudioClip::Open(reference);
    if (!clip) {
        // A clip that will not open is only logged: the task ends normally, the current effect
        // plays on and no event is raised.
        engine::Log::Warning("[MusicManager] Cannot load the clip {}", reference);
        co_return;
    }
    // This must come before Play, because the source may be _gameSound itself and would otherwise
    // be silenced just after starting.
    _gameSound.Stop();
    source->Play(*clip, loop);
    _onPlayed.Raise(nameSound);
}

}  // namespace core
