#pragma once

#include "engine/Engine.h"

namespace play {

// The bounce of a cell that has been picked.
class ClickResponse : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* target MEMBER _transform REQUIRED)
    Q_PROPERTY(double sizeTo MEMBER _sizeTo)
    Q_PROPERTY(double duration MEMBER _duration)

public:
    using Component::Component;

    engine::Task<> Click();

private:
    engine::Node* _transform = nullptr;
    double _sizeTo = 0.8;
    double _duration = 0.2;
};

// The glint that runs over a letter when it has landed. It is made for one playing, and goes after it.
class ShineLetterAnimationController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(engine::Node* image MEMBER _image REQUIRED)

public:
    using Component::Component;

    engine::Task<> PlayAnimation();
    // How long the glint stays at its brightest: half its clip.
    engine::Seconds durationAnimation() const { return _animator->ClipLength() / 2; }

private:
    engine::Animator* _animator = nullptr;
    engine::Node* _image = nullptr;
};

}  // namespace play
