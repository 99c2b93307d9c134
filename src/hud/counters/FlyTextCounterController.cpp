/*
 * Restarts one label for each rise: it is reset below or above its centre, then fades in, moves to
 * the centre, fades out and is hidden again.
 */
#include "hud/counters/FlyTextCounterController.h"

#include "core/CurrencyNames.h"

namespace hud {
namespace {

// The first and the last share of a float.
constexpr double kAppearing = 0.2;
constexpr double kFading = 0.3;

}  // namespace

void FlyTextCounterView::Init(const FlyTextCounterModel& model) {
    _counterText->SetColor(_textColor);
    _counterText->SetText("+" + core::FormatAmount(model.CounterValue, model.TypeCurrency));
    _counterText->SetAlpha(0);
    _counterText->SetActive(true);
    _counterText->SetLocalPosition({0, _offsetStartPosition});

    const engine::Seconds duration(_duration);
    const auto text = Animate(_floating.Renew(), *_counterText);
    text.Fade(1, duration * kAppearing);
    // With a duration of 2 s the text appears within 0.4 s, and fades from 1.4 s to the end.
    text.Fade(0, duration * kFading).Delayed(duration * (1 - kFading));
    text.LocalMove({}, duration).Eased(_curve.type()).OnComplete([this] { _counterText->SetActive(false); });
}

}  // namespace hud
