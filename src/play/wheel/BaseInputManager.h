#pragma once

#include "core/audio/MusicManager.h"
#include "play/wheel/WheelController.h"

namespace play {

// Shows the word that is being swiped and tries it on the crossword. A mode says what comes of each kind of word.
class BaseInputManager : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Label* inputLabelText MEMBER _inputLabelText REQUIRED)
    Q_PROPERTY(engine::Panel* inputLabelBackground MEMBER _inputLabelBackground REQUIRED)
    Q_PROPERTY(play::WheelController* wheelController MEMBER _wheelController REQUIRED)

public:
    using Component::Component;

protected:
    void Start() override;

    // It has just opened on the grid, and points are due for that many letters.
    virtual void OnNewWord(const std::string& word, int letterCount, bool isLast) = 0;
    // A word of the level that opened nothing. Its cells jump.
    virtual void OnRepeatedWord(const std::string& word);
    // The level does not have it.
    virtual void OnOtherWord(const std::string& /*word*/) {}

    int CurrentLevel() const { return _crosswordManager->CurrentLevel(); }

private:
    void WheelControllerOnChangeInputLetters(const std::string& value);
    void ClearInputLabel();
    void WheelControllerOnLetterUp(const std::string& value);

    engine::Label* _inputLabelText = nullptr;
    engine::Panel* _inputLabelBackground = nullptr;
    WheelController* _wheelController = nullptr;
    engine::Injected<BaseCrosswordManager> _crosswordManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
};

}  // namespace play
