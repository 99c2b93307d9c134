#pragma once

#include <vector>

#include "core/gateway/Client.h"
#include "core/player/PlayerController.h"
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

// The table's days that fit into that many cells. A day numbered below 1 throws.
std::vector<DailyBonusItemModel> LayOutDays(const dailyReward::ResponseRewards& table, int dayLevel, int cellCount);

void ReportDayLevel(platform::Push& push, int dayLevel);

// The backend has booked a claim by the time it answers. These two only add it to the balances on screen, as far as
// no later answer has brought it in already.
void AddPrize(const dailyReward::ResponseDailyRewardDto& claim, core::PlayerController& player,
              const engine::SignalBus& signalBus, engine::Vec2 flightStart);
void AddDollarReward(const dailyReward::ResponseDailyRewardDto& claim, core::PlayerController& player,
                     const engine::SignalBus& signalBus);

}  // namespace meta
