#pragma once

#include <string>

#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"

namespace core {

// The coins or genius points that a rewarded video has paid for, from the reward to the books. The video cannot be
// watched again, so what it paid for is owed in the journal until the backend has booked it, also across restarts,
// and is asked for again at the next map visit or login. The wire has no read of a credit, so one whose answer is
// lost is asked for again too: it may come twice, never not at all.
class VideoCredits : public engine::Living {
public:
    static constexpr const char* kKeyPrefix = "video/";

    VideoCredits(Client& client, PlayerController& player, MoneyJournal& journal);

    // Shows the credit at once and books it.
    void Credit(TypeCurrency currency, int amount);
    // Asks again for every credit that is owed and not on its way.
    void CreditOwed();

private:
    // The record is written, at the stage of a credit.
    void Send(const MoneyRecord& sent);

    Client& _client;
    PlayerController& _player;
    MoneyJournal& _journal;
};

}  // namespace core
