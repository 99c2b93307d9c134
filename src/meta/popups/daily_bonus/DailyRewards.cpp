#include "meta/popups/daily_bonus/DailyRewards.h"

#include "core/Money.h"
#include "core/signals/Signals.h"

namespace meta {
namespace {

constexpr int kDayLevelWhenUnknown = 1;
constexpr const char* kDayLevelName = "DailyRewardLevel";

DayState StateOf(int cell, int dayLevel) {
    if (cell == dayLevel) {
        return DayState::Current;
    }
    return cell < dayLevel ? DayState::Collected : DayState::ToCome;
}

int Raised(int shown, int amount, const dailyReward::ResponseDailyRewardDto& claim, int booked) {
    const int sum = core::SaturatingAdd(shown, amount);
    return claim.has_userbalance() ? std::min(sum, std::max(shown, booked)) : sum;
}

}  // namespace

int GetSelectedDay(const core::Client& client) {
    if (const auto& progress = client.DailyRewardsProgres()) {
        const int dayLevel = progress->dailyreward().daylevel();
        // A prize that follows a finished series is the first of the next one.
        const bool beginsAnew = progress->isavailableprize() && dayLevel == progress->dailyreward().totaldays();
        return beginsAnew ? 0 : dayLevel;
    }
    const auto& claim = client.DailyRewardsData();
    return claim ? claim->dailyreward().daylevel() : kDayLevelWhenUnknown;
}

std::vector<DailyBonusItemModel> LayOutDays(const dailyReward::ResponseRewards& table, int dayLevel, int cellCount) {
    std::vector<DailyBonusItemModel> days;
    for (const dailyReward::RewardInfo& reward : table.rewards()) {
        if (reward.key() < 1) {
            throw std::out_of_range(fmt::format("[DailyRewards] The reward table has a day {}", reward.key()));
        }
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

void AddPrize(const dailyReward::ResponseDailyRewardDto& claim, core::PlayerController& player,
              const engine::SignalBus& signalBus, engine::Vec2 flightStart) {
    const int amount = claim.prize().amount();
    const dailyReward::ResponseUserBalanceDto& booked = claim.userbalance();
    switch (static_cast<core::TypeCurrency>(claim.prize().currency())) {
        case core::TypeCurrency::COIN_CURRENCY:
            player.SetCoinsValue(Raised(player.GetCoinsValue(), amount, claim, booked.balancecoin()));
            signalBus.Fire(core::CoinsFlyAnimationSignal{flightStart, amount});
            break;
        case core::TypeCurrency::HEART_CURRENCY:
            player.SetHeartValue(Raised(player.GetHeartValue(), amount, claim, booked.balanceheart()));
            break;
        case core::TypeCurrency::GP_CURRENCY:
            player.SetGPValue(Raised(player.GetGPValue(), amount, claim, booked.balancegp()));
            signalBus.Fire(core::GpFlyAnimationSignal{flightStart, amount});
            break;
        default: break;
    }
}

void AddDollarReward(const dailyReward::ResponseDailyRewardDto& claim, core::PlayerController& player,
                     const engine::SignalBus& signalBus) {
    if (claim.isdollarreward()) {
        const int booked = claim.userbalance().balancereal();
        player.SetRealMoneyValue(Raised(player.GetRealMoneyValue(), core::kCentsPerDollar, claim, booked));
        signalBus.Fire(core::RealMoneyFlySignal{});
    }
}

}  // namespace meta
