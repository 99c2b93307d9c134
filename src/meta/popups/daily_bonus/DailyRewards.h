#pragma once

#include <optional>
#include <vector>

#include "core/gateway/Client.h"
#include "core/player/BookedPrizes.h"
#include "engine/base/Math.h"
#include "engine/base/SignalBus.h"
#include "platform/Push.h"

// The rules of the daily rewards, which the daily bonus popups and the bank share.
namespace meta {

enum class DayState { Collected, Current, ToCome };

struct DailyBonusItemModel {
    // Counted from 1.
    int Day = 0;
    dailyReward::RewardInfo Prize;
    DayState State = DayState::ToCome;
};

// How many days of the series are collected, by the last that the gateway has heard.
int GetSelectedDay(const core::Client& client);
// Unless the gateway has heard that today's reward is collected, or that there is none.
bool CanCollectToday(const core::Client& client);

// The table's days that fit into that many cells. A day numbered below 1 throws.
std::vector<DailyBonusItemModel> LayOutDays(const dailyReward::ResponseRewards& table, int dayLevel, int cellCount);

void ReportDayLevel(platform::Push& push, int dayLevel);

// What a claim has won, from the moment of its answer until the player collects it.
class ClaimedReward {
public:
    // As the claim is answered, having gone when the balances had taken that many answers. Its booking is counted as
    // one more.
    ClaimedReward(const dailyReward::ResponseDailyRewardDto& claim, core::PlayerController& player, int takenAtClaim);

    // Counts coins, hearts, genius points and the dollar on screen. Any other prize comes with the next balances.
    void AddTo(core::PlayerController& player, const engine::SignalBus& signals, engine::Vec2 flightStart) const;

private:
    core::BookedPrize _prize;
    std::optional<core::BookedPrize> _dollar;
};

}  // namespace meta
