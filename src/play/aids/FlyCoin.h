#pragma once

#include "hud/flights/RewardFlight.h"

namespace play {

// The older kind of flying coin, which is moved by forces: a kick, its weight, and a growing pull towards its target.
// Lengths are in world units.
class FlyCoin : public hud::FlyingItem {
    Q_OBJECT
    QML_ELEMENT
    // The part that flips.
    Q_PROPERTY(engine::Node* visual MEMBER _visual REQUIRED)
    Q_PROPERTY(double gravityForce MEMBER _gravityForce REQUIRED)
    // The weakest and the strongest kick.
    Q_PROPERTY(QPointF rangeStartVelocityForce MEMBER _rangeStartVelocityForce REQUIRED)
    // How fast the pull grows, and the kick dies down, each second.
    Q_PROPERTY(double increaseGravity MEMBER _increaseGravity REQUIRED)
    Q_PROPERTY(double decreaseStartVelocity MEMBER _decreaseStartVelocity REQUIRED)
    Q_PROPERTY(double closeDistance MEMBER _closeDistance REQUIRED)
    Q_PROPERTY(double mass MEMBER _mass)
    Q_PROPERTY(bool rotateCoins MEMBER _rotateCoins)
    Q_PROPERTY(QEasingCurve negativeFlip MEMBER _negativeFlip)
    Q_PROPERTY(QEasingCurve positiveFlip MEMBER _positiveFlip)

public:
    // It is kicked towards the point directionStart. The target must outlast the coin.
    void InitializeFlyCoins(const engine::Node& target, engine::Vec2 directionStart);

private:
    engine::Task<> RotateCoin(engine::Seconds time);
    void FlyToPosition(engine::Vec2 target);

    engine::Node* _visual = nullptr;
    double _gravityForce = 0;
    QPointF _rangeStartVelocityForce;
    double _increaseGravity = 0;
    double _decreaseStartVelocity = 0;
    double _closeDistance = 0;
    double _mass = 0;
    bool _rotateCoins = false;
    QEasingCurve _negativeFlip;
    QEasingCurve _positiveFlip;
    engine::Vec2 _startVelocity;
    double _startForce = 0;
    bool _isClose = false;
};

}  // namespace play
