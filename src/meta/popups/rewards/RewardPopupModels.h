#pragma once

#include "core/popups/BasePopupModel.h"
#include "engine/base/Observable.h"

namespace meta {

// An amount to collect, and what to do when it is collected.
class RewardPopupModel : public core::BasePopupModel {
public:
    RewardPopupModel(int count, engine::Action onCollect) : closeCallback(std::move(onCollect)), _reward(count) {}

    const engine::Observable<int>& Reward() const { return _reward; }
    void SetRewardValue(int value) { _reward.Set(value); }

    engine::Action closeCallback;

private:
    engine::Observable<int> _reward;
};

struct AnimatioBrainPopupModel : RewardPopupModel {
    using RewardPopupModel::RewardPopupModel;
};

// In cents.
struct AnimationBucksPopupModel : RewardPopupModel {
    using RewardPopupModel::RewardPopupModel;
};

struct AnimationCoinsPopupModel : RewardPopupModel {
    using RewardPopupModel::RewardPopupModel;
};

struct AnimationHeartPopupModel : RewardPopupModel {
    using RewardPopupModel::RewardPopupModel;

    // Set by the popup. Collecting sends no hearts flying; whoever opened the popup may.
    engine::Action showFlyHeartAnimation;
};

}  // namespace meta
