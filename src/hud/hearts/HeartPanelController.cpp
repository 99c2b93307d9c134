/*
 * Keeps the hearts counter's text current, flies hearts to it on a signal, and chooses the popup
 * for a tap. The controller holds the numbers and hands flights to the view, which launches the
 * heart and triggers the animator.
 */
#include "hud/hearts/HeartPanelController.h"

#include "core/popups/models/NoticeModels.h"
#include "core/popups/models/StoreModels.h"

namespace hud {
namespace {

constexpr engine::Seconds kFlightTime = 1s;

}  // namespace

void FlyHeart::Fly(engine::Vec2 start) {
    SetWorldPosition(start);
    Animate(*this).Move(Destination(), kFlightTime).Eased(engine::Ease::InOutCubic).OnComplete([this] { Land(); });
}

void HeartPanelView::PlayHeartFlyAnimation(engine::Vec2 dataStartPosition) {
    // Launch puts the heart at the view's own start point; Fly then moves it to the given position
    // before the tween begins, and keeps the destination.
    Launch<FlyHeart>().Fly(dataStartPosition);
    _animator->Trigger();
}

void HeartPanelController::Init(int countHearts, int maxCountHearts) {
    ChangeHearts(countHearts, maxCountHearts);
    OnFlight<core::HeartFlyAnimationSignal>([this](const auto& signal) { OnHeartFly(signal); });
}

void HeartPanelController::ChangeHearts(int value, int maxValue) {
    // Stored before the maximum, because ChangeMaxHearts redraws the text from both fields, as in
    // "3/5".
    _countHearts = value;
    ChangeMaxHearts(maxValue);
    FloatRise(value, core::TypeCurrency::HEART_CURRENCY);
}

void HeartPanelController::ChangeMaxHearts(int value) {
    _maxHearts = value;
    SetHeartText();
}

engine::Task<> HeartPanelController::OnClickHeartButtonCallback() {
    // Asks the player's data, not the numbers on display; a count at or above the maximum gets the
    // notice.
    if (Player().GetHeartValue() < Player().GetMaxCountHearts()) {
        return Popups().ShowPopup(core::PopupNames::BUY_HEARTS_POUP, std::make_shared<core::BuyHeartsPopupModel>());
    }
    return Popups().ShowPopup(core::PopupNames::LEVEL_LOCKED_POUP,
                              std::make_shared<core::LevelLockedPopupModel>("Hearts Full"));
}

}  // namespace hud
