#include "play/daily/Trophy.h"

#include "core/player/BookedPrizes.h"
#include "play/daily/TierPayout.h"

namespace play {
namespace {

// How many of the day's trophies, from the first, the backend has answered as charged to an account. A visit on which
// the found words do not load reaches them again, and must neither charge them again nor count them in the tiers twice;
// another account on the same device has trophies of its own to charge.
std::string ChargedKey(int account) {
    return fmt::format("DailyChallengeTrophiesCharged.{}", account);
}

std::string ChargedDayKey(int account) {
    return fmt::format("DailyChallengeTrophiesChargedDay.{}", account);
}

int DayOf(std::chrono::year_month_day date) {
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

int ChargedOn(const engine::Preferences& preferences, int account, int day) {
    return preferences.GetInt(ChargedDayKey(account), -1) == day ? preferences.GetInt(ChargedKey(account)) : 0;
}

void RecordCharged(engine::Preferences& preferences, int account, int day, int rank) {
    if (ChargedOn(preferences, account, day) <= rank) {
        preferences.SetInt(ChargedDayKey(account), day);
        preferences.SetInt(ChargedKey(account), rank + 1);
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
    const int account = Services().Resolve<core::PlayerController>().GetUserId();
    _isSaved = isSaved || _rank < ChargedOn(Services().Resolve<engine::Preferences>(), account, _day);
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
    // Any answer is a charge, whatever it holds, and to the account that it was sent for. One that comes after the
    // screen has gone may have filled a tier.
    const auto onCharged = [this, life = Life(), in = client.AccountLife(), &player, &client, &preferences,
                            account = player.GetUserId(), day = _day,
                            rank = _rank](const geniusPoints::ChargeTrophyResult&) {
        RecordCharged(preferences, account, day, rank);
        if (life.Alive() && in.Alive()) {
            _chargedAt = Services().Resolve<TierPayout>().Charged();
            ShowReached();
        } else {
            core::ReloadBalances(client, player);
        }
    };
    client.ChargeTorphy(core::AcrossLogins(player.Life()), onCharged);
}

void Trophy::ShowReached() {
    _animator->SetFlag(true);
    _amountText->SetActive(false);
}

}  // namespace play
