#pragma once

#include <vector>

#include "play/scenario/BaseTutorialScenario.h"
#include "play/scenario/ScenarioProps.h"

namespace play::scenario {

// The hand goes from letter to letter, over and over, while arrows mark the way and a tooltip names the word.
class FirstWordScenario : public BaseTutorialScenario {
public:
    // The arrows are made under the target. It takes two letters or more.
    FirstWordScenario(QQmlComponent& arrow, TutorialTooltip& tooltip, TutorialHand& hand, engine::Component& target,
                      std::vector<engine::Node*> letters);

    Scenarios GetScenarioType() const override { return Scenarios::FirstWordScenario; }

protected:
    void OnEnterScenarioAction() override;
    void OnExitScenarioAction() override { _entered.End(); }
    void OnUpdateScenarioAction(engine::Seconds deltaTime) override;

private:
    void PreloadScenario();
    void CreateArrowForLetterPair(const engine::Node& start, const engine::Node& target);
    void Reset();
    void SetTargetLetter(std::size_t target);
    void OnLetterMovementDone();
    TutorialArrow& CurrentArrow() const { return *_arrows[_currentTargetLetter - 1]; }

    QQmlComponent& _arrow;
    TutorialTooltip& _tooltip;
    TutorialHand& _hand;
    engine::Component& _target;
    std::vector<engine::Node*> _letters;
    // The first ends at the second letter.
    std::vector<TutorialArrow*> _arrows;
    std::size_t _currentTargetLetter = 1;
    engine::Lifetime _entered;
};

}  // namespace play::scenario
