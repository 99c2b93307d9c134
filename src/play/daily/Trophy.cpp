#include "play/daily/Trophy.h"

#include "core/player/BookedPrizes.h"
#include "play/daily/DailyChallengeCrosswordManager.h"
#include "play/daily/TierPayout.h"

namespace play {
namespace {

// How many of the day's trophies, from the first, the backend has answered as charged to an account on that day. A
// visit on which the found words do not load reaches them again, and must neither charge them again nor count them in
// the tiers twice; another account on the same device has trophies of its own to charge.
std::string ChargedKey(int account) {
    return fmt::format("DailyChallengeTrophiesCharged.{}", account);
}

std::string ChargedDayKey(int account) {
    return fmt::format("DailyChallengeTrophiesChargedDay.{}", account);
}

int ChargedOn(const engine::Preferences& preferences, int account, int day) {
    return preferences.GetInt(ChargedDayKey(account), -1) == day ? preferences.GetInt(ChargedKey(account)) : 0;
}

// A count of a later day is never replaced by one of an earlier day.
void RecordCharged(engine::Preferences& preferences, int account, int day, int rank) {
    if (preferences.GetInt(ChargedDayKey(account), -1) <= day && ChargedOn(preferences, account, day) <= rank) {
        preferences.SetInt(ChargedDayKey(account), day);
        preferences.SetInt(ChargedKey(account), rank + 1);
    }
}

}  // namespace

void Trophy::Init(int amountInSequence, int rank, ChallengeDay day) {
    _rank = rank;
    _day = day;
    _animator->SetPhase(rank);
    _amountText->SetText(std::to_string(amountInSequence));
}

// What the backend counts of today's trophies is its own business, so the game keeps its own count. The backend counts
// a charge on the day on which it books it, so a trophy is charged only while its level's day lasts there. The
// reading hangs on the run, so a trophy reached as the screen goes is charged all the same; like every answer, it is
// heard only while the account that asked is in.
void Trophy::ReachTrophy(bool isSaved) {
    auto& player = Services().Resolve<core::PlayerController>();
    const int account = player.GetUserId();
    _isSaved = isSaved || _rank < ChargedOn(Services().Resolve<engine::Preferences>(), account, _day.day);
    if (_isSaved) {
        ShowReached();
        return;
    }
    std::function<void()> charge = Charging(account);
    if (!_day.IsCheckedByBackend()) {
        charge();
        return;
    }
    const auto onRead = [this, life = Life(), day = _day,
                         charge = std::move(charge)](std::optional<engine::UtcTime> backendNow) {
        if (!day.LastsAt(backendNow)) {
            if (life.Alive()) {
                Services().Resolve<DailyChallengeCrosswordManager>().EndDay();
            }
        } else {
            charge();
        }
    };
    ReadBackendClock(Services().Resolve<core::Client>(), player.Life(), onRead);
}

// Any answer is a charge, whatever it holds, and to the account that it was sent for. It counts for the level's day
// if the backend's clock is still on that day once it has come: the backend booked it on that day, then, and not on
// the next, whose trophies it would have taken. One that comes after the screen has gone may have filled a tier.
std::function<void()> Trophy::Charging(int account) {
    auto& player = Services().Resolve<core::PlayerController>();
    auto& client = Services().Resolve<core::Client>();
    auto& preferences = Services().Resolve<engine::Preferences>();
    const auto counted = [this, life = Life(), &player, &client, &preferences, account, day = _day, rank = _rank](
                             bool onItsDay, const TierPayout::Charge& mark) {
        if (onItsDay) {
            RecordCharged(preferences, account, day.day, rank);
        }
        if (life.Alive()) {
            Charged(onItsDay, mark);
        } else {
            core::ReloadBalances(client, player);
        }
    };
    // The mark is taken as the answer comes, before a reading of the balances can bring in a tier that it paid.
    const auto onCharged = [this, life = Life(), &client, &player, day = _day,
                            counted](const geniusPoints::ChargeTrophyResult&) {
        const TierPayout::Charge mark =
            life.Alive() ? Services().Resolve<TierPayout>().Charged() : TierPayout::Charge{};
        if (day.IsCheckedByBackend()) {
            ReadBackendClock(
                client, core::AcrossLogins(player.Life()),
                [day, counted, mark](std::optional<engine::UtcTime> now) { counted(day.LastsAt(now), mark); });
        } else {
            counted(true, mark);
        }
    };
    return [&client, &player, onCharged] { client.ChargeTorphy(core::AcrossLogins(player.Life()), onCharged); };
}

void Trophy::Charged(bool onItsDay, const TierPayout::Charge& mark) {
    if (onItsDay) {
        _chargedAt = mark;
        ShowReached();
        return;
    }
    core::ReloadBalances(Services().Resolve<core::Client>(), Services().Resolve<core::PlayerController>());
    Services().Resolve<DailyChallengeCrosswordManager>().EndDay();
}

void Trophy::ShowReached() {
    _animator->SetFlag(true);
    _amountText->SetActive(false);
}

}  // namespace play
