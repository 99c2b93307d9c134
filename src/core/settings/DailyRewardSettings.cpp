/*
 * Turns the rows of "rewards" into days and coins, in the order of the file, without sorting or
 * merging.
 */
#include "core/settings/DailyRewardSettings.h"

namespace core {

DailyRewardSettings::DailyRewardSettings(const DataRow& file) {
    for (const DataRow& row : file.Rows("rewards")) {
        _rewards.push_back({.day = static_cast<std::uint32_t>(row.Integer("day", 0)),
                            .coins = static_cast<std::uint32_t>(row.Integer("coins", 0))});
    }
}

}  // namespace core
