#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// Plays one clip at a time through one of the mixer's levels. Whether it plays is reckoned in game time, so the
// answer is the same with an audio device and without.
class AudioSource : public Living {
public:
    AudioSource(AudioMixer& mixer, const std::string& level);

    // Replaces what it was playing.
    void Play(const AudioClip& clip, bool loop);
    void Stop();
    bool IsPlaying() const { return _playing && (_loop || Clock::Current().Now() < _endsAt); }

    // The one that it played last.
    const std::optional<AudioClip>& Clip() const { return _clip; }
    bool Loops() const { return _loop; }

    double Volume() const { return _volume; }
    void SetVolume(double volume);
    // The volume and the mixer's level together, from 0 to 1.
    double Gain() const;

private:
    void SendGain() const;

    AudioOutput* _output;
    const int _channel;
    const Observable<float>& _level;
    std::optional<AudioClip> _clip;
    Seconds _endsAt{};
    double _volume = 1;
    bool _playing = false;
    bool _loop = false;
};

}  // namespace engine
