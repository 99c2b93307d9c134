#pragma once

#include "engine/base/Task.h"
#include "platform/Attribution.h"

namespace core {

class PlayerController;

// Tells the attribution kit how long a player's first session on this device lasts, for its first twenty minutes.
class FirstSessionStatistic : public engine::Living {
public:
    FirstSessionStatistic(platform::Attribution& attribution, const PlayerController& player);

private:
    void StartSendStatistic();
    engine::Task<> SendEvent();

    platform::Attribution& _attribution;
    const PlayerController& _player;
    // The events still to send.
    int _timerCounter = 60;
};

}  // namespace core
