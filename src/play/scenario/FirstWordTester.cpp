/*
 * Lets a button switch the first-word tutorial on and off.
 */
#include "play/scenario/FirstWordTester.h"

namespace play::scenario {

void FirstWordTester::Start() {
    _button->OnClick(Life(), [this] { Toggle(); });
}

void FirstWordTester::Toggle() {
    if (_tutorial->IsActive()) {
        _scenario->OnExit();
        _tutorial->SetTutorialActive(false);
        return;
    }
    // Made once and used again, since each new scenario would create its own set of arrows.
    if (!_scenario) {
        _scenario = _tutorial->MakeFirstWordScenario({_letters.cbegin(), _letters.cend()});
    }
    _tutorial->AddScenarioToTutorial(_scenario);
    _tutorial->SetTutorialActive(true);
    _tutorial->StartTutorial();
}

}  // namespace play::scenario
