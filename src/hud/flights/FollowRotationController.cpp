/*
 * Turns a node towards a target or along its measured motion. VelocityMetr takes the difference in
 * local position at each step, and Face stores the heading that the next turn is blended from.
 */
#include "hud/flights/FollowRotationController.h"

namespace hud {

void VelocityMetr::OnEnable() {
    // Starting from the current position keeps movement made while disabled out of the first
    // measurement.
    _prevPosition = _subject->LocalPosition();
    engine::EveryStep(WhileEnabled(), [this] {
        const engine::Vec2 position = _subject->LocalPosition();
        _velocity = position - std::exchange(_prevPosition, position);
    });
}

void FollowRotationController::StartRotatePreload(engine::Vec2 target) {
    Face(target - _subject->WorldPosition());
}

void FollowRotationController::StartFollowing() {
    engine::EveryStep(_following.Renew(),
                      [this] { Face(engine::Lerp(_heading, _velocityMetr->Velocity().Normalized(), _drag)); });
}

void FollowRotationController::Face(engine::Vec2 direction) {
    // A zero direction has no angle, so the last heading stays.
    if (direction.Length() > 0) {
        _heading = direction.Normalized();
        _subject->SetRotation(engine::Degrees(std::atan2(_heading.y, _heading.x)));
    }
}

}  // namespace hud
