#include "play/tutorial/BoosterTutorial.h"

namespace play {
namespace {

// The button swells to 1.25 times its size. Swinging out by a whole 1.25 more would cover the wheel and its
// neighbours, and the swing back would turn it inside out.
constexpr double kPulseAmount = 0.25;
constexpr engine::Seconds kPulseTime{1};
constexpr int kPulseVibrations = 10;
constexpr double kPulseElasticity = 1;

}  // namespace

void BoosterTutorial::OnStartTutorial() {
    const auto& view = ShowOverlay<BoosterTutorialView>();
    view.targetButton->OnClick(Running(), [this] { OnTargetButtonClick(); });
    _buttonAnimationTarget = view.buttonAnimationTarget;
    SetAnimationStatus(true);
}

void BoosterTutorial::SetAnimationStatus(bool status) {
    if (_pulseAnimation.IsPlaying()) {
        _pulseAnimation.Kill();
        _buttonAnimationTarget->SetScale(1);
    }
    if (status) {
        _pulseAnimation = Animate(*_buttonAnimationTarget)
                              .Punch(kPulseAmount, kPulseTime, kPulseVibrations, kPulseElasticity)
                              .Eased(engine::Ease::InOutSine)
                              .Loops(engine::Tween::kForever);
    }
}

core::WordData& BoosterTutorial::TargetWord() const {
    const auto rank = [name = _targetWord.toStdString()](const core::WordData& word) {
        return std::pair(word.IsOpened(), word.GetWord() != name);
    };
    return *std::ranges::min_element(Crossword().CurrentLevelData().words, {}, rank);
}

// If the named letter is open already, another of the word stands in for it. The lesson is learnt by its own
// button alone: a target that was armed before the lesson came in opens its cell without ending it.
void TargetLetterTutorial::OnTargetButtonClick() {
    const auto rank = [name = _targetLetter.toStdString()](const core::LetterModelData& letter) {
        return std::pair(letter.state != core::LetterState::CLOSED, letter.Text() != name);
    };
    const core::LetterPositionData cell = std::ranges::min(TargetWord().letters, {}, rank).Position();
    Crossword().OpenTargetLetter(cell, static_cast<core::LetterState>(_openEffect));
    EndTutorial();
    PlaySound(core::SoundNamed(_sound.toStdString()).value());
    SetAnimationStatus(false);
}

void WandTutorial::OnStartTutorial() {
    BoosterTutorial::OnStartTutorial();
    AskFor(TargetWord());
}

// A word that bought letters have opened meanwhile can no longer be opened, so the wand takes the next instead.
void WandTutorial::OnTargetButtonClick() {
    core::WordData& word = TargetWord();
    Crossword().SetTargetWordForTutorial(word.GetWord());
    Crossword().OpenTargetWord(&word);
    PlaySound(core::SoundsNames::OpenLetterHelp);
    SetAnimationStatus(false);
    EndTutorial();
}

}  // namespace play
