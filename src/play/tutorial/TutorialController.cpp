/*
 * Picks the tutorial that follows the stored step when a level has been set up, and moves on
 * through the list as tutorials complete. A completed step is sent to the client before the next
 * tutorial begins. One that belongs to a later level does not start yet; it is found again by its
 * step when that level loads.
 */
#include "play/tutorial/TutorialController.h"

#include "core/Money.h"

namespace play {

void TutorialController::Awake() {
    _tutorials = engine::FindAll<TutorialObject>(*this);
    for (std::size_t index = 0; index < _tutorials.size(); ++index) {
        _tutorials[index]->OnTutorialComplete().Subscribe(Life(),
                                                          [this, index](int step) { OnTutorialComplete(index, step); });
    }
    _crosswordManager->OnCompleteInitLevel().Subscribe(Life(), [this] {
        _client->GetTutorialValueAsync(_crosswordManager->LevelLife(), [this](int step) { OnProgressLoaded(step); });
    });
    _crosswordManager->OnCompleteLevel().Subscribe(Life(), [this] { ReleaseLevel(); });
}

void TutorialController::SetButtonsState(bool value) const {
    _leftButtonsPanelView->SetButtonsState(value);
    _rightButtonsPanelView->SetButtonsState(value);
}

void TutorialController::OnProgressLoaded(int step) {
    // Saturating, so that the largest int does not overflow. With four tutorials, a stored step of
    // 3 gives 4, the size of the list, and nothing is left to begin.
    const int nextStep = core::SaturatingAdd(step, 1);
    if (nextStep == std::ssize(_tutorials)) {
        return;
    }
    if (const auto next = std::ranges::find(_tutorials, nextStep, &TutorialObject::Step); next != _tutorials.end()) {
        Begin(**next);
    }
}

void TutorialController::OnTutorialComplete(std::size_t index, int step) {
    _client->SetTutorialValueAsync(Life(), step, {});
    if (index + 1 < _tutorials.size()) {
        Begin(*_tutorials[index + 1]);
    } else {
        _tutorials[index]->OnTutorialEnd();
        _isTutorialActive = false;
    }
}

// A tutorial whose level was solved without it waits for a replay, and holds nothing back on the levels after.
void TutorialController::Begin(TutorialObject& tutorial) {
    // Target levels count from 0 and the current level from 1: target 4 stays active up to level
    // 5.
    _isTutorialActive = tutorial.TargetLevel() + 1 >= _crosswordManager->CurrentLevel();
    tutorial.StartTutorial();
}

// Whatever a tutorial has locked ends with its level.
void TutorialController::ReleaseLevel() {
    // Hiding raises no completion, so no step is stored for a tutorial cut short here.
    std::ranges::for_each(_tutorials, &TutorialObject::Hide);
    _crosswordManager->SetTargetWordForTutorial({});
    SetButtonsState(true);
}

}  // namespace play
