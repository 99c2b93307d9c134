#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/PlayerController.h"
#include "core/settings/BackgroundSettings.h"
#include "hud/flights/RewardFlight.h"

namespace hud {

// A bonus word on its plate: it pops up, and shrinks into the bonus-words button.
class FlyBonusWord : public hud::FlyingItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* text MEMBER _text REQUIRED)
    Q_PROPERTY(engine::Graphic* backGround MEMBER _backGround REQUIRED)
    Q_PROPERTY(double durationStartScaling MEMBER _durationStartScaling REQUIRED)
    Q_PROPERTY(double durationMove MEMBER _durationMove REQUIRED)
    Q_PROPERTY(QEasingCurve animationCurve MEMBER _animationCurve)

public:
    // The callback runs when the word has arrived.
    void Init(const std::string& text, engine::Action callBack, engine::Color backGroundColor);

private:
    engine::Task<> AnimationStart(engine::Action callBack);

    engine::Label* _text = nullptr;
    engine::Graphic* _backGround = nullptr;
    double _durationStartScaling = 0;
    double _durationMove = 0;
    QEasingCurve _animationCurve;
};

// Flies words into a button, which blinks as each arrives.
class WordFlight : public hud::RewardFlight {
    Q_OBJECT
    QML_ANONYMOUS
    // The button's picture. It is white, that is untinted, between blinks.
    Q_PROPERTY(engine::Graphic* image MEMBER _image NOTIFY imageChanged REQUIRED)
    Q_PROPERTY(QEasingCurve animationRiseBlinke MEMBER _animationRiseBlinke)
    Q_PROPERTY(QEasingCurve animationFallBlink MEMBER _animationFallBlink)

Q_SIGNALS:
    void imageChanged();

protected:
    void Blink(engine::Seconds rise, engine::Seconds fall);

private:
    engine::Graphic* _image = nullptr;
    QEasingCurve _animationRiseBlinke;
    QEasingCurve _animationFallBlink;
    engine::Lifetime _blink{Life()};
};

// Shows each bonus word of the level screen, in the colour of the level's cells.
class BonusWordAnimationController : public hud::WordFlight {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double durationBlink MEMBER _durationBlink REQUIRED)

public:
    void ListenBonusWord(const std::string& text);

private:
    void BlinkButton();

    engine::Injected<core::BackgroundSettings> _backgroundSettings{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    double _durationBlink = 0;
};

}  // namespace hud
