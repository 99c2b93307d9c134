#pragma once

#include <string>

#include "engine/Engine.h"

namespace play {

struct LetterSelectedItemData {
    bool isSelected = false;
    engine::Vec2 position;
};

struct LetterItemModel {
    engine::Observable<std::string> Letter;
    // Its angle on the wheel, in degrees clockwise from the top. Every change is told, a repeated one too.
    engine::Observable<double> Angle;
    engine::Color SelectedColor;
    // It is not in the word that is being formed.
    engine::Observable<bool> IsActive{true};
    bool AvailableInput = true;
    // No word is being formed, so a press here begins one.
    bool FirstSelected = true;
};

class LetterItemView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Panel* background MEMBER _background REQUIRED)
    Q_PROPERTY(engine::Label* letterText MEMBER _letterText REQUIRED)

public:
    using Component::Component;

    void Init(const LetterItemModel& model);

private:
    void OnChangeLetter(const std::string& value) { _letterText->SetText(value); }
    // The letter stands upright however the item is turned.
    void OnChangeAngle(double /*value*/) { _letterText->SetRotation(0); }
    void OnChangeActiveState(bool value, engine::Color selectedColor);

    engine::Panel* _background = nullptr;
    engine::Label* _letterText = nullptr;
};

// One letter of the wheel. It turns the pointer that reaches it into picks, and reports them to the wheel.
class LetterItemController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::LetterItemView* view MEMBER _view REQUIRED)
    Q_PROPERTY(engine::PointerArea* btn MEMBER _btn REQUIRED)

public:
    using Component::Component;

    void Init(const std::string& letter, double angle, engine::Vec2 place, engine::Color selectedColor);

    // In upper case.
    const std::string& Letter() const { return _model.Letter.Value(); }
    void ChangeLetter(const std::string& letter);
    void ChangeAngle(double angle) { _model.Angle.SetAndNotify(angle); }

    // Its place on the wheel, also while it is still on its way there.
    engine::Vec2 GetLocalPosition() const { return _place; }
    void MoveTo(engine::Vec2 place, engine::Seconds duration);

    // Frees it to be picked again.
    void Reset() { _model.IsActive.Set(true); }
    void UpdateAvailableInput(bool value) { _model.AvailableInput = value; }
    bool IsFirstSelected() const { return _model.FirstSelected; }
    void SetFirstSelect(bool value) { _model.FirstSelected = value; }

    const engine::Event<std::string>& OnClickLetter() const { return _onClickLetter; }
    const engine::Event<std::string>& OnUpLetter() const { return _onUpLetter; }
    const engine::Event<engine::Vec2>& OnPosition() const { return _onPosition; }
    const engine::Event<engine::Vec2>& OnExitPosition() const { return _onExitPosition; }
    const engine::Event<LetterSelectedItemData>& OnSelected() const { return _onSelected; }

private:
    void OnButtonDown();
    void OnButtonEnter();
    void OnButtonExit();
    void OnButtonUp() { _onUpLetter.Raise(Letter()); }
    void Pick();

    LetterItemView* _view = nullptr;
    engine::PointerArea* _btn = nullptr;
    LetterItemModel _model;
    engine::Vec2 _place;
    // The finger picked it by sliding onto it, and is still there.
    bool _selected = false;
    engine::Lifetime _move{Life()};

    engine::Event<std::string> _onClickLetter;
    engine::Event<std::string> _onUpLetter;
    engine::Event<engine::Vec2> _onPosition;
    engine::Event<engine::Vec2> _onExitPosition;
    engine::Event<LetterSelectedItemData> _onSelected;
};

}  // namespace play
