#pragma once

#include "play/scenario/ScenarioTutorialController.h"

namespace play::scenario {

// Starts and stops the first-word scenario from a button of the test scene.
class FirstWordTester : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::scenario::TutorialController* tutorial MEMBER _tutorial REQUIRED)
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    // In the order of the swipe.
    Q_PROPERTY(QQmlListProperty<engine::Node> letters READ Letters)

protected:
    void Start() override;

private:
    QQmlListProperty<engine::Node> Letters() { return {this, &_letters}; }
    void Toggle();

    TutorialController* _tutorial = nullptr;
    engine::Button* _button = nullptr;
    QList<engine::Node*> _letters;
    TutorialController::Scenario _scenario;
};

}  // namespace play::scenario
