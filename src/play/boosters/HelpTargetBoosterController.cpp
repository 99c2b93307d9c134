/*
 * Slides and fades a panel between a hidden and a shown place, and keeps it inactive once hidden.
 */
#include "play/boosters/HelpTargetBoosterController.h"

namespace play {

void HelpTargetBoosterController::Show() {
    // A repeated call must not throw a panel that is already shown back to its hidden place.
    if (std::exchange(_isShown, true)) {
        return;
    }
    _transform->SetLocalPosition({0, -_distanceMoveToHide});
    _transform->SetAlpha(0);
    _transform->SetActive(true);
    Slide({0, -_distanceMoveToShow}, 1, _durationShow, _show);
}

void HelpTargetBoosterController::Hide() {
    _isShown = false;
    Slide({0, -_distanceMoveToHide}, 0, _durationHide, _hide).OnComplete([this] { _transform->SetActive(false); });
}

engine::Tween HelpTargetBoosterController::Slide(engine::Vec2 position, double alpha, double duration,
                                                 const QString& curveName) {
    const auto curve = engine::Curve::Named(curveName.toStdString());
    // Renewing the lifetime drops the slide before, so a late Hide cannot deactivate a panel that
    // is shown again.
    const auto panel = Animate(_sliding.Renew(), *_transform);
    panel.Fade(alpha, engine::Seconds(duration)).Eased(curve);
    return panel.LocalMove(position, engine::Seconds(duration)).Eased(curve);
}

}  // namespace play
