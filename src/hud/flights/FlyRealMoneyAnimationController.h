#pragma once

#include "hud/flights/FollowRotationController.h"
#include "hud/flights/RewardFlight.h"

namespace hud {

// One banknote: it drops onto the start point, waits, and glides off nose first.
class FlyRealMoney : public hud::FlyingItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hud::FollowRotationController* rotationController MEMBER _rotationController REQUIRED)
    // How far above the start point it appears, and how solid it is when it gets there.
    Q_PROPERTY(double offsetInStartY MEMBER _offsetInStartY REQUIRED)
    Q_PROPERTY(double alpfaImageOnShow MEMBER _alpfaImageOnShow REQUIRED)
    // The two bends of the path, as BendPoint takes them.
    Q_PROPERTY(QPointF differentDistancePoint2 MEMBER _differentDistancePoint2 REQUIRED)
    Q_PROPERTY(QPointF differentDistancePoint3 MEMBER _differentDistancePoint3 REQUIRED)
    Q_PROPERTY(QEasingCurve curveShowFade MEMBER _curveShowFade)

public:
    void Initial(engine::Vec2 startPosition, engine::Seconds durationFly, engine::Seconds durationShow,
                 engine::Seconds durationWait);

private:
    void Presetting(engine::Vec2 startPosition);
    void Fly(engine::Seconds duration, engine::Seconds wait);

    FollowRotationController* _rotationController = nullptr;
    double _offsetInStartY = 0;
    double _alpfaImageOnShow = 1;
    QPointF _differentDistancePoint2;
    QPointF _differentDistancePoint3;
    QEasingCurve _curveShowFade;
    std::vector<engine::Vec2> _wayPoints;
};

// Banknotes peel off a first one, which stays parked at the start point and leaves last.
class FlyRealMoneyAnimationController : public hud::RewardFlight {
    Q_OBJECT
    QML_ELEMENT
    // Besides the parked one.
    Q_PROPERTY(int count MEMBER _count REQUIRED)
    // In seconds: between two notes, and of a note's appearing, waiting and flying.
    Q_PROPERTY(double delaySpawn MEMBER _delaySpawn REQUIRED)
    Q_PROPERTY(double durationShow MEMBER _durationShow REQUIRED)
    Q_PROPERTY(double durationWait MEMBER _durationWait REQUIRED)
    Q_PROPERTY(double durationFly MEMBER _durationFly REQUIRED)

public:
    void AnimationStart();

private:
    engine::Task<> SpawnNotes();
    void SpawnNote(engine::Seconds wait);

    int _count = 0;
    double _delaySpawn = 0;
    double _durationShow = 0;
    double _durationWait = 0;
    double _durationFly = 0;
};

}  // namespace hud
