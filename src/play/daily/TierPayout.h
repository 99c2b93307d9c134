#pragma once

#include "core/player/PlayerController.h"

namespace play {

// The backend pays a tier as the trophy that fills it is charged, but the player sees that only when the trophy
// lands in the panel. The charge's answer is not taken to say what was paid: the panel pays the tier's reward from
// the table, as a prize booked at the charge, so that what a balance since then has brought in is not added again.
class TierPayout : public engine::Living {
public:
    // Where the genius points stood when a trophy's charge was answered.
    struct Charge {
        int shown = 0;
        // What the panel had added by then.
        int paid = 0;
    };

    TierPayout(core::PlayerController& player, core::Client& client);

    // A trophy's charge has been answered. The mark is handed back to Pay when the trophy lands.
    Charge Charged();
    // Adds as much of a tier's reward, filled by a trophy charged then, as is not shown yet.
    void Pay(int reward, const Charge& charged);
    // As the screen goes: trophies whose landing was not seen, or whose tier paid other than its table says, are
    // settled by the backend's balances.
    void Settle();

private:
    core::PlayerController& _player;
    core::Client& _client;
    int _paid = 0;
    bool _anyCharged = false;
};

}  // namespace play
