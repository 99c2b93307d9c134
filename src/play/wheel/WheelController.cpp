/*
 * Joins the crossword, the wheel's view and the drawn line around one model. The view writes picks
 * into the model, and the subscriptions made here turn those changes into line updates and into
 * events that carry the word so far.
 */
#include "play/wheel/WheelController.h"

#include <fmt/ranges.h>

namespace play {

void WheelController::Awake() {
    _crosswordManager->OnCompleteInitLevel().Subscribe(Life(), [this] { CrosswordManagerOnCompleteInitLevel(); });
    _model.InputedLetters.Count().SubscribeToChanges(Life(), [this](int) { OnClickedLetter(); });
    _model.LettersCoordinates.Count().SubscribeToChanges(Life(), [this](int) { OnChangeListCoordinates(); });
    _model.IsSelected.Subscribe(Life(), [this](bool isSelected) { OnChangeSelectedLetterItem(isSelected); });
    _model.OnCheckItemUp.Subscribe(Life(), [this] { OnCheckItemUp(); });
    _model.OnCheckRemoveLetter.Subscribe(Life(), [this](engine::Vec2 pos) { OnCheckRemoveLetter(pos); });
    _view->Init(_model);
}

void WheelController::ClearInputLetters() {
    _model.InputedLetters.Clear();
    _model.LettersCoordinates.Clear();
    _view->ResetLettersInWheel();
    _draweLine->ClearLine();
    _draweLine->ClearUILines();
}

void WheelController::CrosswordManagerOnCompleteInitLevel() {
    // The old picks and the line go first, while the old letters still stand on the wheel.
    ClearInputLetters();
    // Notifies even if the new level has the same letters, so the wheel is laid out anew.
    _model.Letters.SetAndNotify(_crosswordManager->GetLetters());
}

void WheelController::OnChangeSelectedLetterItem(bool value) {
    if (value) {
        _draweLine->StartDraw();
    }
}

void WheelController::OnChangeListCoordinates() {
    _onChangeListPositions.Raise(_model.LettersCoordinates.Items());
    _draweLine->DrawListPositions(_model.LettersCoordinates.Items());
}

void WheelController::OnCheckRemoveLetter(engine::Vec2 pos) {
    // The line judges whether the finger went back; the model then drops the last letter together
    // with its place.
    if (_draweLine->OnCheckRemoveLetter(pos)) {
        _model.RemoveLastLetter();
    }
}

std::string WheelController::PickedWord() const {
    // Picks of C, A and T give "CAT"; with no picks the word is empty.
    return fmt::to_string(fmt::join(_model.InputedLetters.Items(), ""));
}

}  // namespace play
