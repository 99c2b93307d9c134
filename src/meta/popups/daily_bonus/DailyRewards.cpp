/*
 * Holds the rules by which daily rewards are laid out, collected and paid. The first functions
 * read the day and its availability from what the client last heard, preferring the newer of a
 * claim and a progress answer. LayOutDays turns the reward table into cell models, and
 * ClaimedReward carries a won prize from its answer to the moment it is counted.
 */
#include "meta/popups/daily_bonus/DailyRewards.h"

#include "hud/flights/FlyAnimationInvoker.h"

namespace meta {
namespace {

using core::TypeCurrency;

constexpr int kDayLevelWhenUnknown = 1;
constexpr const char* kDayLevelName = "DailyRewardLevel";

// Cells count from 0, so with a dayLevel of 2, cells 0 and 1 are collected, cell 2 is current and
// cell 3 is still to come.
DayState StateOf(int cell, int dayLevel) {
    if (cell == dayLevel) {
        return DayState::Current;
    }
    return cell < dayLevel ? DayState::Collected : DayState::ToCome;
}

}  // namespace

int GetSelectedDay(const core::Client& client) {
    // Progress is passed over when the claim is newer. The claim's own level then answers, or 1 if
    // there is no claim either.
    if (const auto& progress = client.DailyRewardsProgres(); progress && !client.IsDailyClaimNewer()) {
        return progress->dailyreward().daylevel();
    }
    const auto& claim = client.DailyRewardsData();
    return claim ? claim->dailyreward().daylevel() : kDayLevelWhenUnknown;
}

bool CanCollectToday(const core::Client& client) {
    const auto& progress = client.DailyRewardsProgres();
    // A newer claim rules collecting out whatever the progress says. With neither heard, the
    // answer is yes.
    return !client.IsDailyClaimNewer() && (!progress || progress->isavailableprize());
}

std::vector<DailyBonusItemModel> LayOutDays(const dailyReward::ResponseRewards& table, int dayLevel, int cellCount) {
    std::vector<DailyBonusItemModel> days;
    for (const dailyReward::RewardInfo& reward : table.rewards()) {
        if (reward.key() < 1) {
            throw std::out_of_range(fmt::format("[DailyRewards] The reward table has a day {}", reward.key()));
        }
        // Days past the last cell are dropped: with 7 cells, day 8 is skipped. Keys count from 1
        // and cells from 0, hence the minus one.
        if (reward.key() <= cellCount) {
            days.push_back({.Day = reward.key(), .Prize = reward, .State = StateOf(reward.key() - 1, dayLevel)});
        }
    }
    return days;
}

void ReportDayLevel(platform::Push& push, int dayLevel) {
    push.PostEvent(kDayLevelName, {{kDayLevelName, dayLevel}});
    push.SetIntTag(kDayLevelName, dayLevel);
}

ClaimedReward::ClaimedReward(const dailyReward::ResponseDailyRewardDto& claim, core::PlayerController& player,
                             int takenAtClaim)
    : _prize(core::PrizeBookedOver(static_cast<TypeCurrency>(claim.prize().currency()), claim.prize().amount(),
                                   takenAtClaim)) {
    player.TakeBooking();
    if (claim.isdollarreward()) {
        _dollar = core::PrizeBookedOver(TypeCurrency::REAL_CURRENCY, core::kCentsPerDollar, takenAtClaim);
    }
}

void ClaimedReward::AddTo(core::PlayerController& player, const engine::SignalBus& signals,
                          engine::Vec2 flightStart) const {
    // Hearts are added without a flight, while coins and genius points get both. The dollar below
    // is handled on its own, whatever the main prize is.
    const bool flies = _prize.currency == TypeCurrency::COIN_CURRENCY || _prize.currency == TypeCurrency::GP_CURRENCY;
    if (flies || _prize.currency == TypeCurrency::HEART_CURRENCY) {
        core::AddBookedPrize(player, _prize);
    }
    if (flies) {
        hud::AnnounceFlight(signals, _prize.currency, flightStart, _prize.amount);
    }
    if (_dollar) {
        core::AddBookedPrize(player, *_dollar);
        hud::AnnounceFlight(signals, _dollar->currency, flightStart, _dollar->amount);
    }
}

}  // namespace meta
