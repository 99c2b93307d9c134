/*
 * Fades the wand in, plays its clip, fades it out and then runs the callbacks gathered meanwhile.
 */
#include "play/boosters/MagicWandVisualization.h"

namespace play {
namespace {

// The names that the wand's animator knows.
const QString kMultiplierSpeed = QStringLiteral("MultiplierSpeed");

}  // namespace

void MagicWandVisualization::AnimationStart(engine::Action callBack) {
    _callBacks.push_back(std::move(callBack));
    if (_callBacks.size() == 1) {
        Wave();
    }
}

engine::Task<> MagicWandVisualization::Wave() {
    const engine::Seconds fade(_durationFade);
    _image->SetAlpha(0);
    SetActive(true);
    co_await Animate(*_image).Fade(1, fade).Eased(engine::Ease::Linear);
    _animator->SetValue(kMultiplierSpeed, _multiplierSpeed);
    _animator->SetFlag(true);
    // A clip of 3 seconds at speed 1.5 takes 2 seconds, so the multiplier must not be zero.
    co_await engine::Delay(_animator->ClipLength() / _multiplierSpeed);
    co_await Animate(*_image).Fade(0, fade).Eased(engine::Ease::Linear);
    _animator->SetFlag(false);
    _animator->SetValue(kMultiplierSpeed, 1);
    SetActive(false);
    // The list is emptied before the callbacks run, so one that calls AnimationStart begins a new
    // wave and leaves this loop's list alone.
    for (const engine::Action& callBack : std::exchange(_callBacks, {})) {
        engine::Invoke(callBack);
    }
}

}  // namespace play
