#pragma once

#include "core/player/PlayerController.h"

namespace play {

// The backend pays a tier as the trophy that fills it is charged, but the player sees that only when the trophy
// lands in the panel. The charge's answer is not taken to say what was paid: the panel adds the tier's reward from
// the table, unless genius points have come from the backend since that trophy was charged, and so hold it already.
class TierPayout : public engine::Living {
public:
    TierPayout(core::PlayerController& player, core::Client& client);

    // A trophy's charge has been answered. The moment is handed back to Pay when the trophy lands.
    int Charged();
    // Adds a tier's reward, filled by a trophy charged at that moment, and returns what it added.
    int Pay(int reward, int chargedAt);
    // As the screen goes: trophies whose landing was not seen, or whose tier paid other than its table says, are
    // settled by the backend's balances.
    void Settle();

private:
    core::PlayerController& _player;
    core::Client& _client;
    int _changesFromBackend = 0;
    bool _paying = false;
    bool _anyCharged = false;
};

}  // namespace play
