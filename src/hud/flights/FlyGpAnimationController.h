#pragma once

#include <QVector3D>

#include "hud/flights/RewardFlight.h"

namespace hud {

// One genius point: thrown out, and then pulled home ever harder. Speeds are in canvas units a step. It is also thrown
// into the depth, which cannot be seen but makes it hang in the air before it turns.
class FlyGP : public hud::FlyingItem {
    Q_OBJECT
    QML_ELEMENT
    // How fast the throw dies down, and the pull grows, each second.
    Q_PROPERTY(float drag MEMBER _drag REQUIRED)
    Q_PROPERTY(float increaseGravity MEMBER _increaseGravity REQUIRED)
    // The first and the strongest pull.
    Q_PROPERTY(float gravityPower MEMBER _gravityPower REQUIRED)
    Q_PROPERTY(float clampGravity MEMBER _clampGravity REQUIRED)
    // The slowest and the fastest throw.
    Q_PROPERTY(QPointF initialForce MEMBER _initialForce REQUIRED)
    Q_PROPERTY(float closeDistance MEMBER _closeDistance REQUIRED)

public:
    // Any way across the screen, and always away from the viewer.
    static QVector3D RandomDirection();

    void InitializeFlyCoin(QVector3D startDirection);

private:
    void Step();

    float _drag = 0;
    float _increaseGravity = 0;
    float _gravityPower = 0;
    float _clampGravity = 0;
    QPointF _initialForce;
    float _closeDistance = 0;
    // From the destination.
    QVector3D _offset;
    QVector3D _velocity;
    bool _isClose = false;
};

// A burst of genius points.
class FlyGpAnimationController : public hud::RewardFlight {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER _count REQUIRED)

public:
    // The burst is at the start point, whatever position is given.
    void AnimationStart(engine::Vec2 startPositionWorldCoord);

private:
    int _count = 0;
};

}  // namespace hud
