/*
 * Follows the wheel's two events: a change of letters updates the label and its sound, and a
 * release tries the word on the crossword. The result sends the word to one of three handlers, for
 * new, repeated and unknown words, which a subclass can fill in.
 */
#include "play/wheel/BaseInputManager.h"

#include "core/settings/BackgroundSettings.h"

namespace play {

void BaseInputManager::Start() {
    ClearInputLabel();
    _wheelController->OnChangeInputLetters().Subscribe(
        Life(), [this](const std::string& value) { WheelControllerOnChangeInputLetters(value); });
    _wheelController->OnLetterUp().Subscribe(Life(),
                                             [this](const std::string& value) { WheelControllerOnLetterUp(value); });
}

void BaseInputManager::OnRepeatedWord(const std::string& word) {
    Signals().Fire(core::SelectWordSignal{_crosswordManager->GetLettersPosition(word)});
}

void BaseInputManager::WheelControllerOnChangeInputLetters(const std::string& value) {
    // No letters left means the swipe is over or undone, so the label is hidden instead of shown
    // empty.
    if (value.empty()) {
        _wheelController->ClearInputLetters();
        ClearInputLabel();
        return;
    }
    _inputLabelBackground->SetActive(true);
    _inputLabelText->SetText(value);
    const int level = Services().Resolve<core::PlayerController>().GetLevel();
    _inputLabelBackground->SetColor(Services().Resolve<core::BackgroundSettings>().GetCeilColorForLevel(level));
    // Counted in QString, as the size of a UTF-8 string is in bytes: three Cyrillic letters take
    // six bytes but count as 3.
    _musicManager->PlayInputButtonSound(static_cast<int>(QString::fromStdString(value).size()));
}

void BaseInputManager::ClearInputLabel() {
    _inputLabelBackground->SetActive(false);
    _inputLabelText->SetText("");
}

void BaseInputManager::WheelControllerOnLetterUp(const std::string& value) {
    if (value.empty()) {
        return;
    }
    if (const int letterCount = _crosswordManager->CheckWord(value, core::LetterState::OPEN); letterCount > 0) {
        // Asked after CheckWord, so that the word just opened counts towards the level. The last
        // word skips the ordinary sound.
        const bool isLast = _crosswordManager->CheckCompleteLevel();
        if (!isLast) {
            _musicManager->PlaySound(core::SoundsNames::OpenOneWords);
        }
        OnNewWord(value, letterCount, isLast);
    } else if (_crosswordManager->ContainsInCurrentLevel(value)) {
        OnRepeatedWord(value);
    } else {
        OnOtherWord(value);
    }
}

}  // namespace play
