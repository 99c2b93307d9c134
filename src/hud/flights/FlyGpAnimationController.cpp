/*
 * Throws a burst of points at once and moves each by a small simulation instead of a path tween.
 * The state is an offset from the destination in canvas units, with depth as a third axis; Step
 * changes it and writes it back as a world position. Once a point is close, a fade is started
 * whose end lands it.
 */
#include "hud/flights/FlyGpAnimationController.h"

namespace hud {
namespace {

constexpr double kLaunchScale = 2.5;
constexpr engine::Seconds kShrinkTime = 1s;
constexpr auto kStepTime = static_cast<float>(engine::Clock::kStep.count());

QVector3D InSpace(engine::Vec2 point, float depth) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), depth};
}

}  // namespace

QVector3D FlyGP::RandomDirection() {
    // A point on the unit sphere, seen from the front.
    const double depth = engine::Random::Range(-1.0, 1.0);
    const double angle = engine::Random::Range(-std::numbers::pi, std::numbers::pi);
    // The random depth only shortens the part across the screen, for instance to 0.8 at a depth of
    // 0.6; the depth of the result is fixed at 1.
    return InSpace(engine::Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(1 - depth * depth), 1);
}

void FlyGP::InitializeFlyCoin(QVector3D startDirection) {
    // Needs the position and destination that Launch has set.
    _offset = InSpace((WorldPosition() - Destination()) * kCanvasUnitsPerWorldUnit, 0);
    _velocity = startDirection * static_cast<float>(engine::Random::Range(_initialForce.x(), _initialForce.y()));
    SetScale(kLaunchScale);
    Animate(*this).Scale(1, kShrinkTime).Eased(engine::Ease::Linear);
    engine::EveryStep(Life(), [this] { Step(); });
}

void FlyGP::Step() {
    const float distance = _offset.length();
    // The pull is added to this move only and never builds up in the velocity, which just dies
    // down.
    const QVector3D move = _velocity - _offset.normalized() * _gravityPower;
    _offset += move;
    SetWorldPosition(Destination() + engine::Vec2{_offset.x(), _offset.y()} / kCanvasUnitsPerWorldUnit);

    // The clamp keeps the factor between 0 and 1, so a strong drag can stop the throw but not
    // reverse it.
    _velocity *= 1 - std::clamp(_drag * kStepTime, 0.0F, 1.0F);
    _gravityPower = std::clamp(_gravityPower * (1 + _increaseGravity * kStepTime), 0.0F, _clampGravity);

    // The flag lets the fade start only once, and the null check prevents a division by zero. At a
    // distance of 60 and a move of 5, the fade lasts 12 steps.
    if (!_isClose && distance <= _closeDistance && !move.isNull()) {
        _isClose = true;
        const engine::Seconds restOfTheWay = engine::Clock::kStep * (distance / move.length());
        Animate(*this).Fade(0, restOfTheWay).Eased(engine::Ease::Linear).OnComplete([this] { Land(); });
    }
}

void FlyGpAnimationController::AnimationStart(engine::Vec2 /*startPositionWorldCoord*/) {
    if (_count > 0) {
        Flash();
    }
    for (int i = 0; i < _count; ++i) {
        Launch<FlyGP>().InitializeFlyCoin(FlyGP::RandomDirection());
    }
}

}  // namespace hud
