#pragma once

#include "core/popups/BasePopupModel.h"

namespace core {

// The popup shows the reward table and the progress that the gateway keeps, so load both before opening it.
struct DailyBonusPopupModel : BasePopupModel {};

}  // namespace core
