#pragma once

#include "engine/Engine.h"

namespace hud {

// Measures how far a node moves in one step.
class VelocityMetr : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* subject MEMBER _subject REQUIRED)

public:
    engine::Vec2 Velocity() const { return _velocity; }

protected:
    void OnEnable() override;

private:
    engine::Node* _subject = nullptr;
    engine::Vec2 _velocity;
    engine::Vec2 _prevPosition;
};

// Turns a node so that its right side leads the way.
class FollowRotationController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* subject MEMBER _subject REQUIRED)
    Q_PROPERTY(hud::VelocityMetr* velocityMetr MEMBER _velocityMetr REQUIRED)
    // The share of the missing turn that is made up in each step.
    Q_PROPERTY(double drag MEMBER _drag)

public:
    // Faces a point of the world at once.
    void StartRotatePreload(engine::Vec2 target);
    // From now on it turns with the motion.
    void StartFollowing();

private:
    void Face(engine::Vec2 direction);

    engine::Node* _subject = nullptr;
    VelocityMetr* _velocityMetr = nullptr;
    double _drag = 0.4;
    engine::Vec2 _heading{1, 0};
    engine::Lifetime _following{Life()};
};

}  // namespace hud
