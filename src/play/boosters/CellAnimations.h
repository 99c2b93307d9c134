#pragma once

#include "engine/Engine.h"

namespace play {

// A burst, made of the particle systems that are put inside it.
class ExplosionController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // Plays the first so many.
    void ExplosionStart(int count);
    void ExplosionStop() { SetActive(false); }
};

// Something that flies onto a cell and bursts there. It is made in the cell for one flight, and goes after it.
class CellAnimation : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Node* transformView MEMBER _transformView REQUIRED)
    Q_PROPERTY(play::ExplosionController* explosion MEMBER _explosion REQUIRED)
    // What it drops along its way.
    Q_PROPERTY(QQmlComponent* trailEffect MEMBER _trailEffect REQUIRED)

public:
    using Component::Component;

    // The point is the booster's button or, for the wand, the middle of the crossword.
    void Presetting(const engine::Node& point, engine::Node& globalParent);
    // Calls back when the letter is to appear.
    virtual engine::Task<> AnimationStart(engine::Action callBack) = 0;

protected:
    engine::Node& View() const { return *_transformView; }
    // In the world.
    engine::Vec2 Point() const { return _point; }

    engine::Tween JumpToCell(engine::Seconds duration) const;
    // Leaves a trail for as long as the flight lasts, and ends with a burst of so many particle systems.
    engine::Task<> Fly(engine::Tween flight, int burstCount);

private:
    engine::Task<> LeaveTrail(engine::LifetimeRef flying);
    engine::Task<> CleanUp();

    engine::Node* _transformView = nullptr;
    ExplosionController* _explosion = nullptr;
    QQmlComponent* _trailEffect = nullptr;
    engine::Vec2 _point;
};

// A picture that appears on a booster's button, flies to the cell and plays a clip there.
class ButtonFlightAnimation : public play::CellAnimation {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    // In canvas units a second.
    Q_PROPERTY(double speed MEMBER _speed REQUIRED)
    Q_PROPERTY(double durationFadeShow MEMBER _durationFadeShow)

public:
    using CellAnimation::CellAnimation;

    engine::Task<> AnimationStart(engine::Action callBack) override;

protected:
    virtual void TakeAim() {}
    virtual engine::Task<> FlyToCell(engine::Seconds duration) = 0;

private:
    engine::Animator* _animator = nullptr;
    double _speed = 1;
    double _durationFadeShow = 0.3;
};

class LightBulbAnimation : public play::ButtonFlightAnimation {
    Q_OBJECT
    QML_ELEMENT

protected:
    engine::Task<> FlyToCell(engine::Seconds duration) override;
};

class TargetAnimation : public play::ButtonFlightAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString curveMove MEMBER _curveMove REQUIRED)

protected:
    void TakeAim() override;
    engine::Task<> FlyToCell(engine::Seconds duration) override;

private:
    QString _curveMove;
};

// A spark that jumps onto the cell from its far side, as seen from the middle of the crossword.
class MagicWandAnimation : public play::CellAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double distanceFromCell MEMBER _distanceFromCell)
    Q_PROPERTY(double durationFly MEMBER _durationFly)

public:
    using CellAnimation::CellAnimation;

    engine::Task<> AnimationStart(engine::Action callBack) override;

private:
    double _distanceFromCell = 100;
    double _durationFly = 1;
};

}  // namespace play
