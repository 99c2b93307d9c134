#pragma once

#include "core/gateway/Client.h"
#include "engine/Engine.h"
#include "play/daily/ChallengeDay.h"
#include "play/daily/TierPayout.h"

namespace play {

// A trophy on the progress bar. It counts as reached once the backend has it, on the day of its level.
class Trophy : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* amountText MEMBER _amountText REQUIRED)
    // Its phase is the trophy's rank, and its flag says that it is reached.
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)

public:
    using Component::Component;

    // The day's first trophy has rank 0.
    void Init(int amountInSequence, int rank, ChallengeDay day);
    void ReachTrophy(bool isSaved);

    bool IsReached() const { return _animator->Flag(); }
    // It was won on an earlier visit, so the tiers hold it already.
    bool IsSaved() const { return _isSaved; }
    // The moment its charge was answered, for the tier that it fills.
    const TierPayout::Charge& ChargedAt() const { return _chargedAt; }

private:
    // Sends the charge for that account when it is called, whether or not the screen is still there.
    std::function<void()> Charging(int account);
    void Charged(bool onItsDay, const TierPayout::Charge& mark);
    void ShowReached();

    engine::Label* _amountText = nullptr;
    engine::Animator* _animator = nullptr;
    int _rank = 0;
    ChallengeDay _day;
    bool _isSaved = false;
    TierPayout::Charge _chargedAt;
};

}  // namespace play
