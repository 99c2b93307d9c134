/*
 * Counts seconds down in an observable model that the view turns into text. Init starts the chain
 * of ticks, each tick books the next, and Hide breaks it.
 */
#include "hud/hearts/ClockController.h"

namespace hud {

std::string FormatClock(int seconds) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    return fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
}

void ClockView::Init(const ClockModel& model) {
    model.Time.Subscribe(Life(), [this](int seconds) { OnChangeTime(seconds); });
}

void ClockController::Init(int time, engine::Action completeCallback) {
    _model.Time.Set(time);
    _model.completeCallback = std::move(completeCallback);
    // While a tick is pending, only the time and callback are replaced; a second chain would count
    // twice as fast.
    if (time > 0 && !std::exchange(_isCounting, true)) {
        Tick();
    }
}

void ClockController::Hide() {
    _countdown.End();
    _isCounting = false;
    SetActive(false);
}

void ClockController::Tick() {
    if (const int time = _model.Time.Value(); time > 0) {
        // The first second goes at once: from 5 the clock shows 4 immediately, and the callback
        // comes after 5 seconds.
        _model.Time.Set(time - 1);
        engine::After(_countdown.Renew(), 1s, [this] { Tick(); });
    } else {
        // Cleared first, so that the callback can start a new countdown through Init.
        _isCounting = false;
        engine::Invoke(_model.completeCallback);
    }
}

}  // namespace hud
