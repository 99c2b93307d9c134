/*
 * Moves a coin step by step under a kick, a fall and a pull towards its target. Each step moves
 * the coin first and then adjusts the forces for the next one. Coming close starts a fade, at
 * whose end the coin lands.
 */
#include "play/aids/FlyCoin.h"

namespace play {
namespace {

constexpr double kFallPerMass = 6.67;
constexpr double kStrongestPull = 3500;
constexpr double kStrongestKick = 300;
constexpr double kQuickestFlip = 0.35;
constexpr double kSlowestFlip = 0.8;
constexpr double kStepTime = engine::Clock::kStep.count();

}  // namespace

void FlyCoin::InitializeFlyCoins(const engine::Node& target, engine::Vec2 directionStart) {
    _startForce = engine::Random::Range(_rangeStartVelocityForce.x(), _rangeStartVelocityForce.y());
    _startVelocity = (directionStart - WorldPosition()).Normalized();
    engine::EveryStep(Life(), [this, &target] { FlyToPosition(target.WorldPosition()); });
    if (_rotateCoins) {
        RotateCoin(engine::Seconds(engine::Random::Range(kQuickestFlip, kSlowestFlip)));
    }
}

engine::Task<> FlyCoin::RotateCoin(engine::Seconds time) {
    while (true) {
        co_await Animate(*_visual).Stretch({-1, 1}, time).Eased(_negativeFlip.type());
        co_await Animate(*_visual).Stretch({1, 1}, time).Eased(_positiveFlip.type());
    }
}

void FlyCoin::FlyToPosition(engine::Vec2 target) {
    const engine::Vec2 from = WorldPosition();
    // The stored velocity itself is scaled, so the factors multiply from step to step.
    _startVelocity = _startVelocity * (_startForce * kStepTime);
    const engine::Vec2 pull = (target - from).Normalized() * _gravityForce * kStepTime;
    // The fall is a fixed distance per step, not scaled by time: a mass of 0.5 lowers the coin by
    // 3.335 units.
    const engine::Vec2 to = from + _startVelocity + pull - engine::Vec2{0, _mass * kFallPerMass};
    SetWorldPosition(to);

    _gravityForce = std::clamp(_gravityForce * (1 + _increaseGravity * kStepTime), 0.0, kStrongestPull);
    _startForce = std::clamp(_startForce * (1 - _decreaseStartVelocity * kStepTime), 0.0, kStrongestKick);

    // The flag lets the fade start once, while the movement goes on.
    if (const double distance = engine::Distance(from, target); !_isClose && distance <= _closeDistance) {
        _isClose = true;
        // The further from the middle of the screen the coin ends, the sooner it is gone.
        const engine::Seconds fade(2 * distance / std::hypot(to.x, to.y, 1.0));
        Animate(*this).Fade(0, fade).Eased(engine::Ease::OutExpo).OnComplete([this] { Land(); });
    }
}

}  // namespace play
