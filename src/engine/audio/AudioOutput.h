#pragma once

#include <string>

namespace engine {

// Where sound goes. Each channel plays one clip at a time, at a linear gain from 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Play(int channel, const std::string& reference, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetGain(int channel, double gain) = 0;
};

}  // namespace engine
