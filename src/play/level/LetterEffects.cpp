/*
 * Plays the two short effects of a cell as coroutines, in which each co_await lets one step end
 * before the next begins.
 */
#include "play/level/LetterEffects.h"

namespace play {
namespace {

constexpr engine::Seconds kShineFadeIn{0.1};
constexpr engine::Seconds kShineFadeOut{0.2};

}  // namespace

engine::Task<> ClickResponse::Click() {
    // With the defaults, 0.1 s down to 0.8 of the size and 0.1 s back to 1.
    const engine::Seconds half(_duration / 2);
    co_await Animate(*_transform).Scale(_sizeTo, half).Eased(engine::Ease::InExpo);
    co_await Animate(*_transform).Scale(1, half).Eased(engine::Ease::Linear);
}

engine::Task<> ShineLetterAnimationController::PlayAnimation() {
    _image->SetAlpha(0);
    co_await Animate(*_image).Fade(1, kShineFadeIn).Eased(engine::Ease::Linear);
    _animator->SetFlag(true);
    // A clip of 1 s gives 0.1 s of fading in, 0.5 s here and 0.2 s of fading out.
    co_await engine::Delay(durationAnimation());
    co_await Animate(*_image).Fade(0, kShineFadeOut).Eased(engine::Ease::Linear);
    Destroy();
}

}  // namespace play
