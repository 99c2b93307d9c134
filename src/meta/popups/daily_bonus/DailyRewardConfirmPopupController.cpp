/*
 * Shows the prize of a claimed daily reward in a closed box, opens the box after a short pause,
 * and adds the prize to the player's balances as the popup hides. Other popups are held back from
 * Init until the box gives its cue. The pending reward lives in _reward, which both Init and Hide
 * drain through AddReward.
 */
#include "meta/popups/daily_bonus/DailyRewardConfirmPopupController.h"

namespace meta {
namespace {

constexpr engine::Seconds kBoxStaysShut{0.6};

}  // namespace

void DailyRewardConfirmPopupView::Init(const DailyRewardConfirmPopupModel& model, engine::Action onBoxOpened,
                                       engine::Action onClickCollect) {
    _rewardIcon->SetPhase(model.Data.prize().currency());
    _rewardCountText->SetText(std::to_string(model.Data.prize().amount()));
    _dollarNote->SetActive(model.Data.isdollarreward());
    _collectButton->OnClick(Showing(), std::move(onClickCollect));

    _box->ResetOpenAnimation();
    _rewardItemAnimator->SetFlag(false);
    engine::After(Showing(), kBoxStaysShut, [this] { _box->ShowOpenAnimation(); });
    _box->OnBoxOpened(Showing(), [this, onBoxOpened = std::move(onBoxOpened)] {
        onBoxOpened();
        _rewardItemAnimator->SetFlag(true);
    });
}

void DailyRewardConfirmPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    // A reward left over from an earlier Init is added before the new one overwrites it.
    AddReward();
    const auto model = ModelAs<DailyRewardConfirmPopupModel>(baseModel);
    _reward = model->Reward;
    HoldOthersBack();
    _view->Init(
        *model,
        [this] {
            LetOthersIn();
            _musicManager->PlaySound(core::SoundsNames::ClampRewardLevelCompleted);
        },
        [this] { OnClickCollect(); });
}

void DailyRewardConfirmPopupController::Hide() {
    AddReward();
    BasePopupController::Hide();
}

void DailyRewardConfirmPopupController::OnClickCollect() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    Close();
}

void DailyRewardConfirmPopupController::AddReward() {
    // The exchange empties _reward before the prize is added, so a repeated call finds nothing and
    // does nothing.
    if (const auto reward = std::exchange(_reward, std::nullopt)) {
        reward->AddTo(*_player, Signals(), WorldPosition());
    }
}

}  // namespace meta
