/*
 * Fills the cells of the daily calendar from the reward table and shows the days that the table
 * names.
 */
#include "meta/popups/daily_bonus/DailyBonusItemController.h"

namespace meta {

void DailyBonusItemController::InitAll(engine::Node& days, const core::Client& client, int dayLevel) {
    const auto cells = engine::FindAll<DailyBonusItemController>(days);
    const auto table = client.DailyRewardsInfo().value_or(dailyReward::ResponseRewards{});
    for (const DailyBonusItemModel& day : LayOutDays(table, dayLevel, static_cast<int>(cells.size()))) {
        // Days count from 1 and cells from 0, so day 3 goes to cells[2]; a Day must lie between 1
        // and the number of cells.
        cells[day.Day - 1]->Init(day);
    }
}

void DailyBonusItemController::Init(const DailyBonusItemModel& model) {
    _title->SetText(fmt::format("DAY {}", model.Day));
    _rewardText->SetText(std::to_string(model.Prize.amount()));
    _icon->SetPhase(model.Prize.currency());
    _state = model.State;
    // Comes after _state is set, because bindings read the new state as soon as the signal
    // arrives.
    Q_EMIT dayChanged();
    SetActive(true);
}

}  // namespace meta
