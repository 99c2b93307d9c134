#pragma once

#include <QThread>
#include <functional>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The system's audio device, or silence if there is none. Finding the device and opening a stream can block, so all
// of it happens on a thread of its own.
class Speakers : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;

    void Play(int channel, const std::string& reference, bool loop) override;
    void Stop(int channel) override;
    void SetGain(int channel, double gain) override;

private:
    class Player;

    void Send(std::function<void(Player&)> order);

    QThread _thread;
    // Belongs to the thread, and goes with it.
    Player* _player;
};

}  // namespace engine
