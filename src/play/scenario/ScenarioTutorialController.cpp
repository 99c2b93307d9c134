/*
 * Queues scenarios and plays them one after another. Starting one makes it current, begins its
 * updates and enters it; its exit reports back through the callback given in Init, which stops the
 * updates and starts the next. Updates run only while this component is active, so a scenario
 * started earlier gets them from OnEnable.
 */
#include "play/scenario/ScenarioTutorialController.h"

#include "play/scenario/FirstWordScenario.h"

namespace play::scenario {

void TutorialController::AddScenarioToTutorial(Scenario scenario) {
    scenario->Init(Life().Guard([this](const BaseTutorialScenario& exited) { OnScenarioExit(exited); }));
    _scenarios.push_back(std::move(scenario));
}

void TutorialController::StartNextScenario() {
    if (_isRunning) {
        // Its exit comes back here, with nothing running.
        Scenario(_currentScenario.Value())->OnExit();
    } else if (!_scenarios.empty()) {
        const Scenario next = std::move(_scenarios.front());
        _scenarios.pop_front();
        // The flag and the current scenario are set before OnEnter, so that a scenario which exits
        // during its own entry is recognised.
        _isRunning = true;
        _currentScenario.Set(next);
        UpdateWhileRunning();
        next->OnEnter();
    }
}

TutorialController::Scenario TutorialController::MakeFirstWordScenario(const std::vector<engine::Node*>& letters) {
    Scenario scenario = std::make_shared<FirstWordScenario>(*_arrow, *_tooltip, *_hand, *this, letters);
    // The list must not be empty, as its first letter is read unchecked.
    _hand->SetWorldPosition(letters.front()->WorldPosition());
    return scenario;
}

bool TutorialController::IsTutorialComplete(int currentScenarioIndex, const std::vector<Scenario>& scenarios) {
    // With no scenarios, 0 >= 0 counts as complete.
    return currentScenarioIndex >= std::ssize(scenarios);
}

void TutorialController::Construct() {
    PreloadTutorial();
    SetTutorialActive(false);
}

void TutorialController::PreloadTutorial() {
    const std::vector<Scenario> scenarios = CreateTutorial();
    if (!IsTutorialComplete(LoadScenarioProgress(), scenarios)) {
        for (const Scenario& scenario : scenarios) {
            AddScenarioToTutorial(scenario);
        }
    }
}

void TutorialController::OnScenarioExit(const BaseTutorialScenario& scenario) {
    // Clearing the flag in the test lets a second exit of the same scenario pass without effect.
    if (&scenario == _currentScenario.Value().get() && std::exchange(_isRunning, false)) {
        _previousScenario = _currentScenario.Value();
        _updates.End();
        SaveTutorialProgress(scenario);
        StartNextScenario();
    }
}

void TutorialController::UpdateWhileRunning() {
    if (_isRunning && IsActive()) {
        engine::EveryStep(_updates.Renew(),
                          [scenario = _currentScenario.Value()] { scenario->OnUpdate(engine::Clock::kStep); });
    }
}

}  // namespace play::scenario
