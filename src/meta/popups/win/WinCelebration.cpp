/*
 * Plays the moves of the win popup as coroutines over a shared set of nodes. PresettingAnimation
 * must come first, since the later steps animate from the hidden look that it sets. After
 * ShowHeadline the buttons come in either through OpenChest or through ShowNextButton, and
 * ActivateNextBtnAfterReward swaps them after a claim. Tweens that are not awaited run alongside
 * the awaited one, which alone sets when a step ends.
 */
#include "meta/popups/win/WinCelebration.h"

namespace meta {
namespace {

using engine::Ease;
using engine::Seconds;

constexpr Seconds kBarEntrance = 0.65s;
constexpr Seconds kHeadlineGrowth = 0.6s;
constexpr Seconds kFade = 0.5s;
constexpr Seconds kSlowFade = 1s;
constexpr Seconds kButtonsEntrance = 0.75s;
constexpr Seconds kButtonsSwap = 0.4s;
constexpr Seconds kBetweenShines = 2s;

// The rays come out when this much of the chest's clip has played.
constexpr double kRaysCue = 0.85;
constexpr double kRaysScale = 0.5;

// Each phase of the next button's pulse takes this much of the shine's clip.
constexpr double kPulseShare = 0.25;
constexpr double kFirstPulse = 1.12;
constexpr double kPulseAfterReward = 1.2;

}  // namespace

// Undoes whatever an earlier showing left behind, even one that was cut off in the middle of a
// pulse or a fade.
void WinCelebration::PresettingAnimation() {
    _logo->SetFlag(false);
    _rewardBox->SetIdleState();
    for (engine::Node* node : {_text, _iconCoin, _rewardText, _claimBtnCanvasGroup, _topPanel, _bar}) {
        node->SetAlpha(0);
    }
    for (engine::Node* node : {_text, _bar, _buttons, _bgBoxTr}) {
        node->SetScale(0);
    }
    _logo->SetAlpha(0);
    _logo->SetScale(1);
    _nextBtnTr->SetScale(1);
    _panel->SetAlpha(1);
}

engine::Task<> WinCelebration::ShowHeadline(engine::LifetimeRef life) {
    const engine::Curve popIn = _animationSettings->CurvePopupShow();
    Animate(life, *_bar).Scale(1, kBarEntrance).Eased(Ease::OutExpo);
    Animate(life, *_bar).Fade(1, kBarEntrance).Eased(Ease::InExpo);
    Animate(life, *_text).Fade(1, kFade).Eased(Ease::Linear);
    Animate(life, *_text).Scale(1, kHeadlineGrowth).Eased(popIn);
    Animate(life, *_logo).Fade(1, kFade).Eased(Ease::InExpo);
    // The logo sets the length of this step: it takes 0.6 s, so the bar, at 0.65 s, is still
    // settling when the caller goes on.
    co_await Animate(life, *_logo).Scale(1, kHeadlineGrowth).Eased(popIn);
    _logo->SetFlag(true);
}

engine::Task<> WinCelebration::OpenChest(engine::LifetimeRef life) {
    const Seconds clip = _rewardBox->GetDuration();
    // For a clip of 2 s the rays start at 1.7 s and reach their size at 2.2 s, a little after the
    // clip.
    Animate(life, *_bgBoxTr).Scale(kRaysScale, kFade).Eased(Ease::Linear).Delayed(kRaysCue * clip);
    _rewardBox->SetOpenState();
    return AnimationOnReward(life, clip);
}

engine::Task<> WinCelebration::ShowNextButton(engine::LifetimeRef life) {
    co_await BringInButtons(life);
    co_await PulseNextButton(life, kFirstPulse);
}

engine::Task<> WinCelebration::ActivateNextBtnAfterReward(engine::LifetimeRef life, Seconds delay,
                                                          engine::Action swapButtons) {
    // Renewing the lifetime stops a fade in that is still running, which would otherwise pull the
    // same alpha the other way.
    Animate(_claimButtonsFade.Renew(), *_claimBtnCanvasGroup).Fade(0, kButtonsSwap).Eased(Ease::Linear);
    Animate(life, *_buttons).Scale(0, kButtonsSwap).Eased(Ease::OutExpo);
    // The delay runs alongside the shrinking and not after it.
    co_await engine::Delay(delay);
    swapButtons();
    co_await Animate(life, *_buttons).Scale(1, kButtonsSwap).Eased(Ease::OutBounce);
    co_await PulseNextButton(life, kPulseAfterReward);
}

engine::Task<> WinCelebration::FadeOut(engine::LifetimeRef life) {
    // This fade hangs on a lifetime of its own, so the end of the caller's lifetime does not stop
    // it.
    _claimButtonsFade.End();
    co_await Animate(life, *_panel).Fade(0, kFade).Eased(Ease::InExpo);
    // The resets wait for the fade, or the player would see the logo and the chest jump back.
    _logo->SetFlag(false);
    _rewardBox->SetIdleState();
}

engine::Task<> WinCelebration::AnimationOnReward(engine::LifetimeRef life, Seconds delay) {
    co_await engine::Delay(delay);
    Animate(life, *_iconCoin).Fade(1, kFade).Eased(Ease::Linear);
    Animate(life, *_rewardText).Fade(1, kFade).Eased(Ease::Linear);
    co_await BringInButtons(life);
}

// Hands back the 0.75 s tween of the buttons to be awaited; both fades take 1 s and outlast it.
engine::Tween WinCelebration::BringInButtons(const engine::LifetimeRef& life) {
    Animate(_claimButtonsFade.Renew(), *_claimBtnCanvasGroup).Fade(1, kSlowFade).Eased(Ease::Linear);
    Animate(life, *_topPanel).Fade(1, kSlowFade).Eased(Ease::Linear);
    return Animate(life, *_buttons).Scale(1, kButtonsEntrance).Eased(Ease::OutBounce);
}

engine::Task<> WinCelebration::PulseNextButton(engine::LifetimeRef life, double scale) {
    RepeatShineButton(life);
    // With a shine of 1.2 s a phase is 0.3 s: the button waits for one, grows during the next and
    // shrinks during the third.
    const Seconds phase = kPulseShare * _nextBtnShine->Duration();
    co_await Animate(life, *_nextBtnTr).Scale(scale, phase).Eased(Ease::InExpo).Delayed(phase);
    Animate(life, *_nextBtnTr).Scale(1, phase).Eased(_animationSettings->CurvePopupHide());
}

// The loop has no exit of its own and ends with the lifetime, so a caller must not await it.
engine::Task<> WinCelebration::RepeatShineButton(engine::LifetimeRef /*life*/) {
    for (;;) {
        _nextBtnShine->PlayAnimation();
        co_await engine::Delay(_nextBtnShine->Duration() + kBetweenShines);
    }
}

}  // namespace meta
