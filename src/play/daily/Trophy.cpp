#include "play/daily/Trophy.h"

#include "core/player/BookedPrizes.h"
#include "play/daily/TierPayout.h"

namespace play {
namespace {

// How many of the day's trophies, from the first, the backend has answered as charged. A visit on which the found
// words do not load reaches them again, and must neither charge them again nor count them in the tiers twice.
constexpr const char* kChargedKey = "DailyChallengeTrophiesCharged";
constexpr const char* kChargedDayKey = "DailyChallengeTrophiesChargedDay";

int DayOf(std::chrono::year_month_day date) {
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

int ChargedOn(const engine::Preferences& preferences, int day) {
    return preferences.GetInt(kChargedDayKey, -1) == day ? preferences.GetInt(kChargedKey) : 0;
}

void RecordCharged(engine::Preferences& preferences, int day, int rank) {
    if (ChargedOn(preferences, day) <= rank) {
        preferences.SetInt(kChargedDayKey, day);
        preferences.SetInt(kChargedKey, rank + 1);
    }
}

}  // namespace

void Trophy::Init(int amountInSequence, int rank) {
    _rank = rank;
    _day = DayOf(engine::Clock::Current().UtcDate());
    _animator->SetPhase(rank);
    _amountText->SetText(std::to_string(amountInSequence));
}

// What the backend counts of today's trophies is its own business, so the game keeps its own count.
void Trophy::ReachTrophy(bool isSaved) {
    _isSaved = isSaved || _rank < ChargedOn(Services().Resolve<engine::Preferences>(), _day);
    if (_isSaved) {
        ShowReached();
    } else {
        Charge();
    }
}

void Trophy::Charge() {
    auto& player = Services().Resolve<core::PlayerController>();
    auto& client = Services().Resolve<core::Client>();
    auto& preferences = Services().Resolve<engine::Preferences>();
    // Any answer is a charge, whatever it holds. One that comes after the screen has gone may have filled a tier.
    const auto onCharged = [this, life = Life(), &player, &client, &preferences, day = _day,
                            rank = _rank](const geniusPoints::ChargeTrophyResult&) {
        RecordCharged(preferences, day, rank);
        if (life.Alive()) {
            _chargedAt = Services().Resolve<TierPayout>().Charged();
            ShowReached();
        } else {
            core::ReloadBalances(client, player);
        }
    };
    client.ChargeTorphy(player.Life(), onCharged);
}

void Trophy::ShowReached() {
    _animator->SetFlag(true);
    _amountText->SetActive(false);
}

}  // namespace play
