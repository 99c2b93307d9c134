#pragma once

#include <optional>
#include <string>

#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"
#include "engine/time/Clock.h"

namespace core {

// The heart count at one moment, beside the backend's countdown to the next heart that grows by itself and the
// moment of both on the backend's clock, if it says: the backend answers them at once.
struct HeartsSeen {
    int hearts = 0;
    int maxHearts = 0;
    // Whole seconds, rounded up; 0 or less while no heart is growing.
    int remainingSeconds = 0;
    std::optional<engine::UtcTime> backendTime;
};

// The backend's moment of a countdown, from its ISO 8601 text in UTC; nothing if the text is not one.
std::optional<engine::UtcTime> BackendTime(const std::string& text);

// At most how many hearts can have grown by themselves between two readings. It never counts short, since then a
// credit that was not booked would look booked. The backend's clock is the one that counts: a countdown may go round
// whole periods unseen, and the phone's clock can be set back or stand still while the backend's runs. So where the
// backend does not say how long it has run, every missing heart may have grown.
int MostHeartsGrown(const HeartsSeen& before, const HeartsSeen& after);

// One heart bought for coins or for a video, from the payment to the heart on the counter. It hangs on the run, and
// its record carries it across restarts: a heart that was paid for is owed until its credit is settled, and is then
// asked for without a second payment. A credit in doubt counts as booked only where nothing else can explain the rise
// of the count: no heart can have grown, and no other call that moves hearts went meanwhile. Otherwise the heart is
// owed still, and may come twice, never not at all.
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
    void Paid(const MoneyRecord& charged);
    // Writes the heart as owed, and asks for it with the count beside it.
    void AskForOwedHeart();
    void AskForHeart(const HeartsSeen& before, bool quietBefore);
    void Judge(const MoneyRecord& sent, engine::Action ifNotBooked);
    void Decide(const MoneyRecord& sent, const HeartsSeen& after, const engine::Action& ifNotBooked);
    void ReadHearts(std::function<void(const HeartsSeen&)> onRead);
    void Added(int hearts);
    void Stop();
    void OnAccount();

    Client& _client;
    PlayerController& _player;
    MoneyJournal& _journal;
    engine::Preferences& _preferences;
    engine::Event<> _onHeartAdded;
    engine::Event<> _onStopped;
    // The credit of this run, with how many calls that move hearts had gone when it went: those that go later make
    // the count say nothing of it. Quiet if it was the only one since the reading before it.
    struct CreditSent {
        int attempt = 0;
        int account = 0;
        int movesSent = 0;
        bool quiet = false;
    };
    std::optional<CreditSent> _credit;
};

}  // namespace core
