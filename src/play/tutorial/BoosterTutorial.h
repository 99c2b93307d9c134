#pragma once

#include "play/tutorial/TutorialObject.h"

namespace play {

// The widgets of a booster tutorial.
class BoosterTutorialView : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* targetButton MEMBER targetButton REQUIRED)
    Q_PROPERTY(engine::Node* buttonAnimationTarget MEMBER buttonAnimationTarget REQUIRED)

public:
    using Node::Node;

    engine::Button* targetButton = nullptr;
    engine::Node* buttonAnimationTarget = nullptr;
};

// Teaches a booster with a pulsing button of its own, which costs nothing.
class BoosterTutorial : public play::TutorialObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString targetWord MEMBER _targetWord REQUIRED)

public:
    using TutorialObject::TutorialObject;

    void OnTutorialEnd() override { SetButtonsState(true); }
    // True plays the pulse of the tutorial's button from the start; false ends it where the button rests.
    void SetAnimationStatus(bool status);

protected:
    void OnStartTutorial() override;
    virtual void OnTargetButtonClick() = 0;

    // The word that the tutorial names or, if the player has found that already, the first that is still to find.
    core::WordData& TargetWord() const;
    void PlaySound(core::SoundsNames sound) const { Services().Resolve<core::MusicManager>().PlaySound(sound); }

private:
    QString _targetWord;
    engine::Node* _buttonAnimationTarget = nullptr;
    engine::Tween _pulseAnimation;
};

// Opens one letter, with the effect of the light bulb or of the target.
class TargetLetterTutorial : public play::BoosterTutorial {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetLetter MEMBER _targetLetter REQUIRED)
    Q_PROPERTY(Effect openEffect MEMBER _openEffect REQUIRED)
    Q_PROPERTY(QString sound MEMBER _sound REQUIRED)

public:
    enum Effect {
        LightBulb = static_cast<int>(core::LetterState::OPEN_LIGHT_BULB),
        Target = static_cast<int>(core::LetterState::OPEN_TARGET),
    };
    Q_ENUM(Effect)

    using BoosterTutorial::BoosterTutorial;

protected:
    void OnTargetButtonClick() override;

private:
    QString _targetLetter;
    Effect _openEffect = Target;
    QString _sound;
};

// Opens one word. The player may also swipe it.
class WandTutorial : public play::BoosterTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    using BoosterTutorial::BoosterTutorial;

protected:
    void OnStartTutorial() override;
    void OnTargetButtonClick() override;
};

}  // namespace play
