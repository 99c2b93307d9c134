/*
 * Shows one tier and moves it from closed through filling to full. A trophy flies in, is counted
 * on landing, and when it fills the tier the reward is paid and the next tier in the chain is
 * opened. The counts live in the tier's own progress record, from which the labels and the slider
 * are redrawn after each change.
 */
#include "play/daily/TierView.h"

#include "core/Money.h"
#include "core/signals/Signals.h"
#include "play/daily/TierPayout.h"

namespace play {
namespace {

constexpr engine::Seconds kFlightTime{1.5};
constexpr double kLandingBounce = 0.35;
constexpr engine::Seconds kBounceTime{0.5};

}  // namespace

void TierView::Init(TierProgress progress, TierView* next) {
    _progress = progress;
    _next = next;
    _winAmountClosedText->SetMarkup(fmt::format("<sprite=1> +{}", progress.winAmount));
    _winAmountOpenedText->SetMarkup(fmt::format("+{} <sprite=1>", progress.winAmount));
    ShowProgress();
}

engine::Task<> TierView::AddTorphy(Trophy* trophy) {
    co_await Animate(*trophy).Move(_moveTo->WorldPosition(), kFlightTime);
    trophy->SetActive(false);
    Animate(*_moveTo).Punch(kLandingBounce, kBounceTime);
    // A saved trophy still makes the flight, but stops here: it is in the starting count already,
    // and counting it again could pay the tier twice.
    if (trophy->IsSaved()) {
        co_return;
    }
    _progress.currTrophyAmount = core::SaturatingAdd(_progress.currTrophyAmount, 1);
    SetSliderValues();
    // Checked after the count has gone up: at 2 of 3, this landing makes 3 of 3, pays and opens
    // the next tier.
    if (IsFull()) {
        PayReward(trophy->ChargedAt());
        if (_next) {
            _next->OpenTier();
        }
    }
}

void TierView::OpenTier() {
    engine::Log::Info("OPEN TIER {} max {}", _progress.currTrophyAmount, _progress.trophyAmount);
    _progress.closed = false;
    ShowProgress();
}

// The whole reward flies, even when a balance read since the charge has brought it to the counter already.
void TierView::PayReward(const TierPayout::Charge& charged) {
    Services().Resolve<TierPayout>().Pay(_progress.winAmount, charged);
    // A tier without a reward still goes through Pay, but sends nothing flying.
    if (_progress.winAmount > 0) {
        Signals().Fire(core::GpFlyAnimationSignal{.CountBrains = _progress.winAmount});
    }
}

void TierView::ShowProgress() {
    const bool closed = _progress.closed;
    _tierImage->SetSource((closed ? _closedImage : _openedTierImage).toStdString());
    _winAmountClosedText->SetActive(closed);
    _winAmountOpenedText->SetActive(!closed);
    _trophiesAmountText->SetActive(!closed);
    _slider->SetActive(!closed);
    SetSliderValues();
}

void TierView::SetSliderValues() {
    _trophiesAmountText->SetText(fmt::format("{}/{}", _progress.currTrophyAmount, _progress.trophyAmount));
    _slider->SetMaximum(_progress.trophyAmount);
    _slider->SetValue(_progress.currTrophyAmount);
}

}  // namespace play
