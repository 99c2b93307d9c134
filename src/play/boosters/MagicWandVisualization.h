#pragma once

#include <vector>

#include "engine/Engine.h"

namespace play {

// The large wand that waves over the crossword before a word opens.
class MagicWandVisualization : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // Its flag "StartAnimation" waves the wand, at the speed "MultiplierSpeed" of its values.
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(engine::Node* image MEMBER _image REQUIRED)
    Q_PROPERTY(double durationFade MEMBER _durationFade)
    // How much faster than its length the clip is played.
    Q_PROPERTY(double multiplierSpeed MEMBER _multiplierSpeed NOTIFY multiplierSpeedChanged)

public:
    using Component::Component;

    // Calls back when the wand has gone. A start while it waves joins that wave.
    void AnimationStart(engine::Action callBack);

Q_SIGNALS:
    void multiplierSpeedChanged();

private:
    engine::Task<> Wave();

    engine::Animator* _animator = nullptr;
    engine::Node* _image = nullptr;
    double _durationFade = 0.4;
    double _multiplierSpeed = 1.5;
    std::vector<engine::Action> _callBacks;
};

}  // namespace play
