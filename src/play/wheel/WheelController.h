#pragma once

#include "play/level/BaseCrosswordManager.h"
#include "play/wheel/DrawLine.h"
#include "play/wheel/WheelView.h"

namespace play {

// The letter wheel of either play screen: it takes its letters from the crossword, and hands on the swiped words.
class WheelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(play::WheelView* view MEMBER _view REQUIRED)
    Q_PROPERTY(play::DrawLine* drawLine MEMBER _draweLine REQUIRED)

public:
    using Component::Component;

    // With the letters picked so far, after every change.
    const engine::Event<std::string>& OnChangeInputLetters() const { return _onChangeInputLetters; }
    // With the word, when the finger is lifted.
    const engine::Event<std::string>& OnLetterUp() const { return _onLetterUp; }
    const engine::Event<std::vector<engine::Vec2>>& OnChangeListPositions() const { return _onChangeListPositions; }

    void ClearInputLetters();

protected:
    void Awake() override;

private:
    void CrosswordManagerOnCompleteInitLevel();
    void OnClickedLetter() { _onChangeInputLetters.Raise(PickedWord()); }
    void OnCheckItemUp() { _onLetterUp.Raise(PickedWord()); }
    void OnChangeSelectedLetterItem(bool value);
    void OnChangeListCoordinates();
    void OnCheckRemoveLetter(engine::Vec2 pos);
    std::string PickedWord() const;

    WheelView* _view = nullptr;
    DrawLine* _draweLine = nullptr;
    engine::Injected<BaseCrosswordManager> _crosswordManager{this};
    WheelModel _model;

    engine::Event<std::string> _onChangeInputLetters;
    engine::Event<std::string> _onLetterUp;
    engine::Event<std::vector<engine::Vec2>> _onChangeListPositions;
};

}  // namespace play
