/*
 * Moves the hand, tooltip and arrow that a scripted tutorial shows. The hand keeps a start and an
 * end, steps towards the end with repeated calls and raises an event on arrival.
 */
#include "play/scenario/ScenarioProps.h"

namespace play::scenario {

void TutorialHand::SetOnTarget(engine::Vec2 startPosition, engine::Vec2 endPosition) {
    _startPosition = startPosition;
    _endPosition = endPosition;
}

void TutorialHand::MoveToTarget() {
    const engine::Vec2 way = _endPosition - WorldPosition();
    // A remainder no longer than one step is snapped to the end, so the hand can't overshoot.
    // Further calls after arrival raise the event again.
    if (way.Length() > _speed) {
        SetWorldPosition(WorldPosition() + way.Normalized() * _speed);
        return;
    }
    SetWorldPosition(_endPosition);
    _onMoveTargetReach.Raise();
}

double TutorialHand::CalcCurrentNormalizedPosition() const {
    const double whole = engine::Distance(_startPosition, _endPosition);
    // Capped at 1 if the hand is farther off than the start was.
    return whole > 0 ? std::min(engine::Distance(WorldPosition(), _endPosition) / whole, 1.0) : 0;
}

void TutorialTooltip::SetPositionInViewport(engine::Vec2 viewportPosition) {
    const engine::Vec2 fromCentre = viewportPosition - engine::Vec2{0.5, 0.5};
    SetLocalPosition({fromCentre.x * parentItem()->width(), fromCentre.y * parentItem()->height()});
}

void TutorialArrow::Stretch(engine::Vec2 startPos, engine::Vec2 endPos) {
    const engine::Vec2 way = endPos - startPos;
    SetWorldPosition(startPos + way / 2);
    SetRotation(engine::Degrees(std::atan2(way.y, way.x)));
    _image->SetStretch({way.Length(), 1});
}

}  // namespace play::scenario
