#include "play/tutorial/TutorialObject.h"

#include "play/tutorial/TutorialController.h"

namespace play {

void TutorialObject::StartTutorial() {
    if (Crossword().CurrentLevel() == _targetLevel + 1 && !Crossword().CheckCompleteLevel()) {
        _running.Renew();
        SetButtonsState(false);
        OnStartTutorial();
    }
}

void TutorialObject::EndTutorial() {
    Hide();
    Crossword().SetTargetWordForTutorial({});
    FireOnCompleteEvent();
}

void TutorialObject::AskFor(const core::WordData& word) {
    Crossword().SetTargetWordForTutorial(word.GetWord());
    Crossword().OnProgress().Subscribe(Running(), [this, &word] {
        if (word.IsOpened()) {
            EndTutorial();
        }
    });
}

void TutorialObject::SetButtonsState(bool value) const {
    Services().Resolve<TutorialController>().SetButtonsState(value);
}

}  // namespace play
