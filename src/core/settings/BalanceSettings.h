#pragma once

#include "core/settings/SettingsFile.h"

namespace core {

// Prices and rewards. A booster's price may be written with either sign; its absolute value counts.
class BalanceSettings {
public:
    // Keys of the backend's public settings.
    static constexpr const char* MIN_CASH_OUT = "MIN_CASH_OUT";
    static constexpr const char* MIN_GP_OUT = "MIN_GP_OUT";
    static constexpr const char* MIN_CENTS_OUT = "MIN_CENTS_OUT";

    explicit BalanceSettings(const DataRow& file = ReadSettingsFile("balance.json"));

    int GetCompleteLevelReward() const { return _completeLevel; }
    int GetUseOpenLetterCoins() const { return _useOpenLetter; }
    int GetUseTargetCoins() const { return _useTarget; }
    int GetUseWandCoins() const { return _useWand; }
    int GetWatchVideoReward() const { return _watchVideoReward; }
    int GetGPRewardOpenOneLetter() const { return _gpRewardForOneLetter; }
    int GetPriceHeart() const { return _priceHeart; }
    // Holds until the backend's MIN_GP_OUT has been read.
    int GetMinGpSumForConvert() const { return _minGpSumForConvert; }

private:
    int _completeLevel;
    int _useOpenLetter;
    int _useTarget;
    int _useWand;
    int _watchVideoReward;
    int _gpRewardForOneLetter;
    int _priceHeart;
    int _minGpSumForConvert;
};

}  // namespace core
