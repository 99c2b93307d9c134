#include "play/daily/Trophy.h"

#include "play/daily/DailyChallengeTierController.h"
#include "play/daily/TierPayout.h"

namespace play {

void Trophy::Init(int amountInSequence, int rank) {
    _rank = rank;
    _animator->SetPhase(rank);
    _amountText->SetText(std::to_string(amountInSequence));
}

// A resumed chase can fall short of the first: the found words may not load, or a booster had turned the bird aside.
void Trophy::ReachTrophy(bool isSaved) {
    _isSaved = isSaved || _rank < Services().Resolve<DailyChallengeTierController>().TrophiesWonEarlierToday();
    if (_isSaved) {
        ShowReached();
    } else {
        Charge();
    }
}

void Trophy::Charge() {
    auto& player = Services().Resolve<core::PlayerController>();
    const auto onCharged = [this, life = Life(), &player](const geniusPoints::ChargeTrophyResult& result) {
        if (life.Alive()) {
            ChargeResult(result);
        } else if (result.rewarded()) {
            player.SetGPValue(result.balance().balancegp());
        }
    };
    Services().Resolve<core::Client>().ChargeTorphy(player.Life(), onCharged);
}

void Trophy::ChargeResult(const geniusPoints::ChargeTrophyResult& result) {
    if (result.rewarded()) {
        Services().Resolve<TierPayout>().HoldBack(result.balance().balancegp());
    }
    ShowReached();
}

void Trophy::ShowReached() {
    _animator->SetFlag(true);
    _amountText->SetActive(false);
}

}  // namespace play
