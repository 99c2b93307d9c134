#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "play/scenario/BaseTutorialScenario.h"
#include "play/scenario/ScenarioProps.h"

namespace play::scenario {

// Runs a queue of scenarios, each until it exits. The game ships none, so by itself it only switches itself off.
class TutorialController : public engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenarioTutorialController)
    Q_PROPERTY(play::scenario::TutorialTooltip* tooltip MEMBER _tooltip REQUIRED)
    Q_PROPERTY(play::scenario::TutorialHand* hand MEMBER _hand REQUIRED)
    Q_PROPERTY(QQmlComponent* arrow MEMBER _arrow REQUIRED)

public:
    using Scenario = std::shared_ptr<BaseTutorialScenario>;

    // The last one stays current after it has exited.
    const engine::Observable<Scenario>& CurrentScenario() const { return _currentScenario; }

    void AddScenarioToTutorial(Scenario scenario);
    void StartTutorial() { StartNextScenario(); }
    // Exits the running scenario first.
    void StartNextScenario();
    void SetTutorialActive(bool value) { SetActive(value); }

    // With this tutorial's props, and the hand on the first letter.
    Scenario MakeFirstWordScenario(const std::vector<engine::Node*>& letters);

protected:
    void Awake() override { Construct(); }
    void OnEnable() override { UpdateWhileRunning(); }
    void OnDisable() override { _updates.End(); }

private:
    // The game's own scenarios, and how far the player has come in them. There are none, so nothing is stored.
    static std::vector<Scenario> CreateTutorial() { return {}; }
    static int LoadScenarioProgress() { return 0; }
    static void SaveTutorialProgress(const BaseTutorialScenario& /*scenario*/) {}
    static bool IsTutorialComplete(int currentScenarioIndex, const std::vector<Scenario>& scenarios);

    void Construct();
    void PreloadTutorial();
    void OnScenarioExit(const BaseTutorialScenario& scenario);
    void UpdateWhileRunning();

    TutorialTooltip* _tooltip = nullptr;
    TutorialHand* _hand = nullptr;
    QQmlComponent* _arrow = nullptr;
    engine::Observable<Scenario> _currentScenario;
    std::deque<Scenario> _scenarios;
    // The next scenario starts while the one before is still in its exit, so that one is kept a little longer.
    Scenario _previousScenario;
    bool _isRunning = false;
    engine::Lifetime _updates{Life()};
};

}  // namespace play::scenario
