#pragma once

#include "engine/Engine.h"

// Scripted tutorials. They have a namespace of their own because the level's tutorials use some of the same names.
namespace play::scenario {

// A hand that travels in a straight line, a little with each call.
class TutorialHand : public engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenarioHand)
    // In world units a step.
    Q_PROPERTY(double speed MEMBER _speed REQUIRED)

public:
    // The hand itself stays where it is.
    void SetOnTarget(engine::Vec2 startPosition, engine::Vec2 endPosition);
    void MoveToTarget();
    // The share of the way that is left: 1 at the start, 0 at the end.
    double CalcCurrentNormalizedPosition() const;
    double CurrentNormalizedPosition() const { return CalcCurrentNormalizedPosition(); }

    const engine::Event<>& OnMoveTargetReach() const { return _onMoveTargetReach; }

private:
    double _speed = 0;
    engine::Vec2 _startPosition;
    engine::Vec2 _endPosition;
    engine::Event<> _onMoveTargetReach;
};

class TutorialTooltip : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* tutorialText MEMBER _tutorialText REQUIRED)

public:
    // As shares of its parent, from the lower left.
    void SetPositionInViewport(engine::Vec2 viewportPosition);
    void SetTooltipMessage(const std::string& message) { _tutorialText->SetMarkup(message); }

private:
    engine::Label* _tutorialText = nullptr;
};

// An arrow between two points. Its image points right and is one world unit long.
class TutorialArrow : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::FillPicture* image MEMBER _image REQUIRED)

public:
    void Stretch(engine::Vec2 startPos, engine::Vec2 endPos);
    void SetFillValue(double value) { _image->SetFillAmount(value); }

private:
    engine::FillPicture* _image = nullptr;
};

}  // namespace play::scenario
