#pragma once

#include <cstdint>
#include <vector>

#include "core/settings/SettingsFile.h"

namespace core {

struct DailyRewardData {
    std::uint32_t day = 0;
    std::uint32_t coins = 0;
};

// A table of daily coin rewards. The one that the game shows and pays comes from the backend.
class DailyRewardSettings {
public:
    explicit DailyRewardSettings(const DataRow& file = ReadSettingsFile("daily_reward_settings.json"));

    const std::vector<DailyRewardData>& Rewards() const { return _rewards; }

private:
    std::vector<DailyRewardData> _rewards;
};

}  // namespace core
