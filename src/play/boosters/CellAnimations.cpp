/*
 * Flies a booster's picture or spark onto a cell, with a trail on the way and a burst at the end.
 * Presetting must come before AnimationStart, which reads the stored point. Subclasses choose the
 * path, while Fly runs the trail, the burst and the removal that they share.
 */
#include "play/boosters/CellAnimations.h"

namespace play {
namespace {

using engine::Ease;
using engine::Seconds;
using engine::Vec2;

constexpr double kJumpHeight = 0.2;
constexpr int kSmallBurst = 1;
constexpr int kFullBurst = 3;
constexpr Seconds kTrailInterval{0.03};
constexpr Seconds kFadeOutTime{0.3};
constexpr Seconds kBurstTime{3};
constexpr Seconds kLingerTime{0.1};

Vec2 RandomInsideUnitCircle() {
    const double angle = engine::Random::Range(0.0, 2 * std::numbers::pi);
    // The square root spreads the points evenly over the disc: a draw of 0.25 gives radius 0.5,
    // which encloses a quarter of the area.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(engine::Random::Range(0.0, 1.0));
}

}  // namespace

void ExplosionController::ExplosionStart(int count) {
    for (engine::Particles* system : engine::FindAll<engine::Particles>(*this)) {
        system->SetActive(count-- > 0);
    }
    SetActive(true);
}

void CellAnimation::Presetting(const engine::Node& point, engine::Node& globalParent) {
    _point = point.WorldPosition();
    // The size is read before SetParent, because parentItem is another node afterwards.
    setSize(parentItem()->size());
    SetParent(globalParent);
}

engine::Tween CellAnimation::JumpToCell(Seconds duration) const {
    return Animate(View()).Jump(WorldPosition(), kJumpHeight, 1, duration);
}

engine::Task<> CellAnimation::Fly(engine::Tween flight, int burstCount) {
    engine::Lifetime flying(Life());
    LeaveTrail(flying);
    co_await flight;
    flying.End();
    _explosion->ExplosionStart(burstCount);
    // Not awaited, so the flight's task ends while the burst still plays. The object is destroyed
    // about 3.1 seconds later, and whatever follows the flight must be done by then.
    CleanUp();
}

engine::Task<> CellAnimation::LeaveTrail(engine::LifetimeRef /*flying*/) {
    while (true) {
        Instantiate(_trailEffect, *this).SetLocalPosition(View().LocalPosition());
        co_await engine::Delay(kTrailInterval);
    }
}

engine::Task<> CellAnimation::CleanUp() {
    co_await engine::Delay(kBurstTime);
    _explosion->ExplosionStop();
    co_await engine::Delay(kLingerTime);
    Destroy();
}

engine::Task<> ButtonFlightAnimation::AnimationStart(engine::Action callBack) {
    View().SetAlpha(0);
    View().SetWorldPosition(Point());
    TakeAim();
    co_await Animate(View()).Fade(1, Seconds(_durationFadeShow)).Eased(Ease::Linear);
    // A view 600 units away at speed 300 flies for 2 seconds, so _speed must not be zero.
    co_await FlyToCell(Seconds(View().LocalPosition().Length() / _speed));

    _animator->SetFlag(true);
    co_await engine::Delay(_animator->ClipLength());
    engine::Invoke(callBack);
    co_await Animate(View()).Fade(0, kFadeOutTime).Eased(Ease::Linear);
    _animator->SetFlag(false);
}

engine::Task<> LightBulbAnimation::FlyToCell(Seconds duration) {
    return Fly(JumpToCell(duration), kSmallBurst);
}

void TargetAnimation::TakeAim() {
    // The flight ends at the local origin, so the way there is the negated position: from (-100,
    // 0) it is (100, 0).
    const Vec2 way = -View().LocalPosition();
    View().SetRotation(engine::Degrees(std::atan2(way.y, way.x)));
}

engine::Task<> TargetAnimation::FlyToCell(Seconds duration) {
    const auto curve = engine::Curve::Named(_curveMove.toStdString());
    return Fly(Animate(View()).LocalMove({}, duration).Eased(curve), kFullBurst);
}

engine::Task<> MagicWandAnimation::AnimationStart(engine::Action callBack) {
    const Vec2 outwards = (WorldPosition() - Point()).Normalized();
    // Adding a vector of length 1 at most turns the unit vector by no more than 90 degrees, so the
    // spark keeps to the far side.
    View().SetLocalPosition((outwards + RandomInsideUnitCircle()).Normalized() * _distanceFromCell);
    co_await Fly(JumpToCell(Seconds(_durationFly)), kFullBurst);
    View().SetActive(false);
    engine::Invoke(callBack);
}

}  // namespace play
