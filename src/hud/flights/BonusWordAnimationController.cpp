/*
 * Flies a bonus word from where it pops up into the button, then blinks the button.
 * ListenBonusWord launches the word with BlinkButton as its callback, which runs once the word has
 * shrunk to nothing.
 */
#include "hud/flights/BonusWordAnimationController.h"

namespace hud {
namespace {

constexpr engine::Color kBlinkColor(255, 235, 4);

}  // namespace

void FlyBonusWord::Init(const std::string& text, engine::Action callBack, engine::Color backGroundColor) {
    _backGround->SetColor(backGroundColor);
    _text->SetText(text);
    SetScale(0);
    AnimationStart(std::move(callBack));
}

engine::Task<> FlyBonusWord::AnimationStart(engine::Action callBack) {
    co_await Animate(*this).Scale(1, engine::Seconds(_durationStartScaling)).Eased(engine::Ease::OutExpo);

    const engine::Seconds duration(_durationMove);
    // The move is not awaited itself: the shrinking beside it has the same duration and curve, so
    // waiting for that covers both.
    Animate(*this).Move(Destination(), duration).Eased(_animationCurve.type());
    co_await Animate(*this).Scale(0, duration).Eased(_animationCurve.type());
    engine::Invoke(callBack);
    Land();
}

void WordFlight::Blink(engine::Seconds rise, engine::Seconds fall) {
    const auto image = Animate(_blink.Renew(), *_image);
    // The fall starts only when the rise is complete, and brings the picture back to white.
    image.Tint(kBlinkColor, rise).Eased(_animationRiseBlinke.type()).OnComplete([this, image, fall] {
        image.Tint(Qt::white, fall).Eased(_animationFallBlink.type());
    });
}

void BonusWordAnimationController::ListenBonusWord(const std::string& text) {
    const engine::Color color = _backgroundSettings->GetCeilColorForLevel(_playerController->GetLevel());
    Launch<FlyBonusWord>().Init(text, [this] { BlinkButton(); }, color);
    _musicManager->PlaySound(core::SoundsNames::BonusWord);
}

void BonusWordAnimationController::BlinkButton() {
    const engine::Seconds fall(_durationBlink);
    // A setting of 0.4 s gives a rise of 0.2 s and a fall of 0.4 s, so the whole blink takes 0.6
    // s.
    Blink(fall / 2, fall);
}

}  // namespace hud
