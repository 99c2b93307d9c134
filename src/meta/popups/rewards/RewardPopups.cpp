/*
 * Shows a reward and, on collecting, runs the model's callback, starts the currency's flight and
 * closes the popup together with any scratch card beneath it. Subclasses change only the text and
 * the flight. Hearts fly on request, through an action that their controller puts in the model.
 */
#include "meta/popups/rewards/RewardPopups.h"

#include "core/Money.h"
#include "core/signals/Signals.h"
#include "meta/popups/rewards/PrizePopupController.h"

namespace meta {

void RewardPopupView::Init(std::shared_ptr<RewardPopupModel> model) {
    _model = std::move(model);
    _rewardText->SetText(AmountText(_model->Reward().Value()));
    _btnCollect->OnClick(Showing(), [this] { OnClickCollectButton(); });
}

void RewardPopupView::OnClickCollectButton() {
    engine::Invoke(_model->closeCallback);
    // Reads the amount after the callback, so a value that it sets is the one that flies.
    Fly(_btnCollect->WorldPosition(), _model->Reward().Value());
    Hide();
}

void RewardPopupView::Hide() {
    ClosePopup();
    HideScratchCards(*_popupManager);
}

void AnimatioBrainPopupView::Fly(engine::Vec2 start, int amount) const {
    Signals().Fire(core::GpFlyAnimationSignal{.StartPositionInWorldCoordinate = start, .CountBrains = amount});
}

std::string AnimationBucksPopupView::AmountText(int amount) const {
    return core::FormatCents(amount);
}

void AnimationCoinsPopupView::Fly(engine::Vec2 start, int amount) const {
    Signals().Fire(core::CoinsFlyAnimationSignal{.startPositionInWorldCoordinate = start, .coins = amount});
}

void AnimationHeartPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<AnimationHeartPopupModel>(baseModel);
    // Tied to Life() and not to Showing(), as the opener may ask for the hearts after the popup
    // has closed.
    _model->showFlyHeartAnimation = Life().Guard([this] { ShowFlyHeartAnimation(); });
    _view->Init(_model);
}

void AnimationHeartPopupController::ShowFlyHeartAnimation() const {
    // The inherited field has the base type; a view of another kind would throw std::bad_cast.
    const engine::Vec2 start = dynamic_cast<const AnimationHeartPopupView&>(*_view).GetHeartIconPosition();
    Signals().Fire(core::HeartFlyAnimationSignal{.startPosition = start, .count = _model->Reward().Value()});
}

}  // namespace meta
