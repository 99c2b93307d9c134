#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Observable.h"

namespace engine {

// Named levels, in decibels, through which the audio sources reach the output. Each starts at 0.
class AudioMixer {
public:
    static constexpr float kSilence = -80;

    // Without an output the sources play all the same, unheard. The game passes Speakers.
    explicit AudioMixer(std::unique_ptr<AudioOutput> output = nullptr) : _output(std::move(output)) {}

    float Level(const std::string& name) const { return _levels[name].Value(); }
    void SetLevel(const std::string& name, float decibels) { _levels[name].Set(decibels); }

private:
    friend class AudioSource;

    std::unique_ptr<AudioOutput> _output;
    mutable std::map<std::string, Observable<float>> _levels;
    int _nextChannel = 0;
};

}  // namespace engine
