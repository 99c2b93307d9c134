#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/PlayerController.h"
#include "core/popups/BasePopupController.h"
#include "meta/popups/daily_bonus/DailyRewards.h"

namespace meta {

// Built when the claim is answered: an answer taken since the claim went, before the popup opens too, may bring the
// prize in already.
struct DailyRewardConfirmPopupModel : core::BasePopupModel {
    DailyRewardConfirmPopupModel(dailyReward::ResponseDailyRewardDto claim, core::PlayerController& player,
                                 int takenAtClaim)
        : Data(std::move(claim)), Reward(Data, player, takenAtClaim) {}

    dailyReward::ResponseDailyRewardDto Data;
    ClaimedReward Reward;
};

// The gift box, whose animation gives its cue when the lid is off.
class DailyRewardBox : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* boxAnimator MEMBER _boxAnimator REQUIRED)

public:
    void ShowOpenAnimation() { _boxAnimator->SetFlag(true); }
    void ResetOpenAnimation() { _boxAnimator->SetFlag(false); }
    void OnBoxOpened(const engine::LifetimeRef& life, engine::Action action) const {
        _boxAnimator->OnCue(life, std::move(action));
    }

private:
    engine::Animator* _boxAnimator = nullptr;
};

class DailyRewardConfirmPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* rewardIcon MEMBER _rewardIcon REQUIRED)
    Q_PROPERTY(engine::Label* rewardCountText MEMBER _rewardCountText REQUIRED)
    Q_PROPERTY(engine::Node* dollarNote MEMBER _dollarNote REQUIRED)
    Q_PROPERTY(engine::Animator* rewardItemAnimator MEMBER _rewardItemAnimator REQUIRED)
    Q_PROPERTY(meta::DailyRewardBox* box MEMBER _box REQUIRED)
    Q_PROPERTY(engine::Button* collectButton MEMBER _collectButton REQUIRED)

public:
    void Init(const DailyRewardConfirmPopupModel& model, engine::Action onBoxOpened, engine::Action onClickCollect);

private:
    engine::Animator* _rewardIcon = nullptr;
    engine::Label* _rewardCountText = nullptr;
    engine::Node* _dollarNote = nullptr;
    engine::Animator* _rewardItemAnimator = nullptr;
    DailyRewardBox* _box = nullptr;
    engine::Button* _collectButton = nullptr;
};

// Unwraps a claimed daily reward. However a showing ends, its reward is added once.
class DailyRewardConfirmPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::DailyRewardConfirmPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Hide() override;
    void OnBackKey() override { OnClickCollect(); }

private:
    void OnClickCollect();
    void AddReward();

    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PlayerController> _player{this};
    DailyRewardConfirmPopupView* _view = nullptr;
    // Empty once it has been added.
    std::optional<ClaimedReward> _reward;
};

}  // namespace meta
