#pragma once

#include <chrono>

#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"

namespace core {

// The heart count at one moment, beside the backend's countdown to the next heart that grows by itself: the
// backend answers both at once.
struct HeartsSeen {
    int hearts = 0;
    int maxHearts = 0;
    // Whole seconds; 0 or less while no heart is growing.
    int remainingSeconds = 0;
    // When the reading was asked for, or answered.
    engine::UtcTime at;
};

// At most how many hearts can have grown by themselves between the two readings: the countdown's period is at least
// as long as either countdown seen. It never counts short, since then a credit that was not booked would look booked.
int MostHeartsGrown(const HeartsSeen& before, const HeartsSeen& after);

// One heart bought for coins or for a video, from the payment to the heart on the counter. It hangs on the run, and
// its record carries it across restarts: a heart that was paid for is owed until its credit is settled, and is then
// asked for without a second payment. Whether a credit in doubt was booked is read from the heart count beside the
// backend's countdown, so that a heart that grew by itself is not taken for the bought one.
class HeartPurchase : public engine::Living {
public:
    static constexpr const char* kKey = "heart";

    HeartPurchase(Client& client, PlayerController& player, MoneyJournal& journal, engine::Preferences& preferences);

    // A heart has been paid for, or its payment is in doubt, and no heart has come for it.
    bool IsOwed() const { return _journal.IsOpen(kKey); }
    // Charges the price and asks for the heart; if one is owed, only asks for that.
    void Buy(int price);
    // After a video has paid for the heart, or for one that is owed.
    void Deliver();

    // Once the heart is on the counter, whatever screen is there.
    const engine::Event<>& OnHeartAdded() const { return _onHeartAdded; }
    // A step has ended without a heart; what it paid stays owed.
    const engine::Event<>& OnStopped() const { return _onStopped; }

private:
    // Writes the heart as owed, and asks for it with the count beside it.
    void AskForOwedHeart();
    void AskForHeart(const HeartsSeen& before);
    void Judge(const MoneyRecord& sent, engine::Action ifNotBooked);
    void Decide(const MoneyRecord& sent, const HeartsSeen& after, const engine::Action& ifNotBooked);
    // Timed from when the reading was asked for; the time of its answer comes beside it.
    void ReadHearts(std::function<void(const HeartsSeen&, engine::UtcTime answered)> onRead);
    void Added(int hearts);
    void Stop();
    void OnAccount();

    Client& _client;
    PlayerController& _player;
    MoneyJournal& _journal;
    engine::Preferences& _preferences;
    engine::Event<> _onHeartAdded;
    engine::Event<> _onStopped;
    // A charge or a credit of this run is unanswered. A call that hangs may still be booked, so none goes beside it.
    bool _callOut = false;
};

}  // namespace core
