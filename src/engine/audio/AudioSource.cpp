/*
 * Plays one clip at a time on a channel of its own, and sends the output a new gain whenever its
 * volume or its mixer level changes. Without an output it still keeps its state and end time.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kDecibelsPerDecade = 20;

}  // namespace

AudioSource::AudioSource(AudioMixer& mixer, const std::string& level)
    : _output(mixer._output.get()), _channel(mixer._nextChannel++), _level(mixer._levels[level]) {
    _level.Subscribe(Life(), [this](float) { SendGain(); });
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
    _clip = clip;
    _loop = loop;
    _playing = true;
    _endsAt = Clock::Current().Now() + clip.length;
    if (_output) {
        _output->Play(_channel, clip.reference, loop);
    }
}

void AudioSource::Stop() {
    // Clears the flag even without an output; a second call in a row does nothing.
    if (std::exchange(_playing, false) && _output) {
        _output->Stop(_channel);
    }
}

void AudioSource::SetVolume(double volume) {
    _volume = volume;
    SendGain();
}

double AudioSource::Gain() const {
    const float level = _level.Value();
    // At volume 0.5 a level of -20 gives 0.5 * 0.1 = 0.05. From -80 down the gain is exactly 0,
    // which the power alone would never reach.
    return level <= AudioMixer::kSilence ? 0 : _volume * std::pow(10, level / kDecibelsPerDecade);
}

void AudioSource::SendGain() const {
    if (_output) {
        _output->SetGain(_channel, Gain());
    }
}

}  // namespace engine
