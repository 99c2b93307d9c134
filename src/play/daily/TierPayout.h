#pragma once

#include "core/player/PlayerController.h"

namespace play {

// The backend pays a tier as its last trophy is charged, but the player sees that only when the trophy lands in the
// panel. This holds the points in between, so that they are shown exactly once.
class TierPayout : public engine::Living {
public:
    explicit TierPayout(core::PlayerController& player);

    // Takes the backend's balance, with the reward in it.
    void HoldBack(int bookedBalance);
    // No more than is held.
    void Pay(int amount);
    void PayRest() { Pay(_held); }

private:
    core::PlayerController& _player;
    int _held = 0;
};

}  // namespace play
