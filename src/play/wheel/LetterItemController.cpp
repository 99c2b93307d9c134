/*
 * Turns pointer events on one letter into picks and passes them on as events, while the view
 * redraws itself from the shared model. A press can only begin a word, and sliding onto a letter
 * can only continue one; FirstSelected separates the two cases.
 */
#include "play/wheel/LetterItemController.h"

#include "play/level/Capitals.h"

namespace play {

void LetterItemView::Init(const LetterItemModel& model) {
    model.Letter.Subscribe(Life(), [this](const std::string& letter) { OnChangeLetter(letter); });
    model.Angle.Subscribe(Life(), [this](double angle) { OnChangeAngle(angle); });
    // The model is held by reference and its colour is read at each change, so the model must
    // outlive these subscriptions.
    model.IsActive.Subscribe(Life(), [this, &model](bool isFree) { OnChangeActiveState(isFree, model.SelectedColor); });
}

void LetterItemView::OnChangeActiveState(bool value, engine::Color selectedColor) {
    // A free letter has a fully transparent background; a picked one is filled with the level's
    // colour.
    _background->SetColor(value ? engine::WithAlpha(Qt::white, 0) : selectedColor);
}

void LetterItemController::Init(const std::string& letter, double angle, engine::Vec2 place,
                                engine::Color selectedColor) {
    _model.SelectedColor = selectedColor;
    ChangeLetter(letter);
    _view->Init(_model);
    ChangeAngle(angle);
    _place = place;
    SetLocalPosition(place);

    _btn->OnDown(Life(), [this](const engine::PointerEvent&) { OnButtonDown(); });
    _btn->OnEnter(Life(), [this](const engine::PointerEvent&) { OnButtonEnter(); });
    _btn->OnExit(Life(), [this](const engine::PointerEvent&) { OnButtonExit(); });
    _btn->OnUp(Life(), [this](const engine::PointerEvent&) { OnButtonUp(); });
}

void LetterItemController::ChangeLetter(const std::string& letter) {
    _model.Letter.Set(Capitals(letter));
}

void LetterItemController::MoveTo(engine::Vec2 place, engine::Seconds duration) {
    _place = place;
    Animate(_move.Renew(), *this).LocalMove(place, duration);
}

void LetterItemController::OnButtonDown() {
    if (_model.IsActive.Value() && IsFirstSelected()) {
        Pick();
        _onSelected.Raise({true, _place});
    }
}

void LetterItemController::OnButtonEnter() {
    if (_model.IsActive.Value() && _model.AvailableInput && !IsFirstSelected()) {
        _selected = true;
        Pick();
    }
    // Raised for a letter that is already picked too, which is how the wheel learns that the
    // finger has gone back.
    _onSelected.Raise({true, _place});
}

void LetterItemController::OnButtonExit() {
    // The exchange reports one exit for each pick made by sliding. A letter picked by a press
    // never sets the flag, so leaving it is silent.
    if (std::exchange(_selected, false)) {
        _onExitPosition.Raise(_place);
        _onSelected.Raise({false, _place});
    }
}

void LetterItemController::Pick() {
    // Taken out of play before anyone is told, so a handler already sees the letter as used. The
    // place goes out before the letter.
    _model.IsActive.Set(false);
    _onPosition.Raise(_place);
    _onClickLetter.Raise(Letter());
}

}  // namespace play
