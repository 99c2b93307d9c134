#pragma once

#include "engine/time/Clock.h"

namespace play::scenario {

enum class Scenarios { FirstWordScenario };

// One scripted step of a tutorial. It is entered, updated at every step of the clock, and exited.
class BaseTutorialScenario {
public:
    using ExitAction = std::function<void(BaseTutorialScenario&)>;

    virtual ~BaseTutorialScenario() = default;

    virtual Scenarios GetScenarioType() const = 0;

    void Init(ExitAction onExitAction) { _onExitAction = std::move(onExitAction); }
    void OnEnter() { OnEnterScenarioAction(); }
    void OnUpdate(engine::Seconds deltaTime) { OnUpdateScenarioAction(deltaTime); }

    void OnExit() {
        engine::Invoke(_onExitAction, *this);
        OnExitScenarioAction();
    }

protected:
    virtual void OnEnterScenarioAction() = 0;
    virtual void OnExitScenarioAction() = 0;
    virtual void OnUpdateScenarioAction(engine::Seconds deltaTime) = 0;

private:
    ExitAction _onExitAction;
};

}  // namespace play::scenario
