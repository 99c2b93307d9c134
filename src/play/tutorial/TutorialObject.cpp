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

// Letters that a booster opens do not end it, even when they complete the word: the word must be entered, and it may
// be entered again once they have opened it.
void TutorialObject::AskFor(const core::WordData& word) {
    Crossword().SetTargetWordForTutorial(word.GetWord());
    Crossword().OnCompleteWord().Subscribe(Running(), [this, &word](const core::WordData& entered) {
        if (&entered == &word) {
            EndTutorial();
        }
    });
}

void TutorialObject::SetButtonsState(bool value) const {
    Services().Resolve<TutorialController>().SetButtonsState(value);
}

}  // namespace play
