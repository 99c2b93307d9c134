/*
 * Reads the prices and rewards. The three booster prices are read without the 0 that the other
 * amounts pass, since they may be negative.
 */
#include "core/settings/BalanceSettings.h"

namespace core {

BalanceSettings::BalanceSettings(const DataRow& file)
    : _completeLevel(file.Integer("completeLevel", 0)),
      _useOpenLetter(file.Integer("useOpenLetter")),
      _useTarget(file.Integer("useTarget")),
      _useWand(file.Integer("useWand")),
      _watchVideoReward(file.Integer("watchVideoReward", 0)),
      _gpRewardForOneLetter(file.Integer("GPRewardForOneLetter", 0)),
      _priceHeart(file.Integer("priceHeart", 0)),
      _minGpSumForConvert(file.Integer("minGpSumForConvert", 0)) {}

}  // namespace core
