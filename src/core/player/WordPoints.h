#pragma once

#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"

namespace core {

// The genius points of a classic level's word, from its report to the points on the counter. The backend grants
// them once for each player, and only what it grants is booked; a grant that is not yet booked is owed, also across
// restarts. It hangs on the run, so a word's points come although the screen has gone.
class WordPoints : public engine::Living {
public:
    // With the points that the backend granted, once they are booked.
    using OnBooked = std::function<void(int points)>;

    static constexpr const char* kPrefix = "points/";

    WordPoints(Client& client, PlayerController& player, MoneyJournal& journal);

    // A word that has just opened letterCount letters of the level.
    void Report(const std::string& word, int level, bool isLast, int letterCount, OnBooked onBooked);

private:
    void Check(const MoneyRecord& sent, OnBooked onBooked);
    void Credit(const MoneyRecord& sent, OnBooked onBooked);

    Client& _client;
    PlayerController& _player;
    MoneyJournal& _journal;
};

}  // namespace core
