#pragma once

#include "engine/base/Container.h"

namespace core {

// When the backend hears of a watched video: before the reward is paid, or, for the free coins, after it.
enum class AdCount { BeforePay, AfterPay };

// Shows a rewarded video and keeps its two counts: the player's when it is asked for, the backend's when it has been
// watched. Only a video that is watched to its end pays; one that is not ready, or is closed early, calls onDropped
// instead, so that whatever waited on it can be used again.
void PlayRewardedVideo(const engine::Container& services, const engine::LifetimeRef& life, engine::Action pay,
                       engine::Action onDropped, AdCount count = AdCount::BeforePay);

}  // namespace core
