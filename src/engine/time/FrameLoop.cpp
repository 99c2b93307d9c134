/*
 * Drives the clock from one of two sources: the animation's updates while frames are needed, or a
 * single-shot alarm set for the next timer. Both lead to Tick, which advances the clock by the
 * time measured and lets Schedule choose again.
 */
#include "engine/time/FrameLoop.h"

#include <QScopedValueRollback>

namespace engine {
namespace {

constexpr Seconds kLongestSleep = std::chrono::hours(1);

}  // namespace

FrameLoop::FrameLoop(Clock& clock) : _clock(clock) {
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&_alarm, &QTimer::timeout, this, [this] { Tick(); });
    _sinceLastAdvance.start();
    _clock.SetDriver(this);
    Schedule();
}

FrameLoop::~FrameLoop() {
    _clock.SetDriver(nullptr);
}

void FrameLoop::updateCurrentTime(int /*milliseconds*/) {
    // Qt also calls this from within start(), under the handler that added the work.
    if (!_starting) {
        Tick();
    }
}

Seconds FrameLoop::SinceLastAdvance() const {
    return std::chrono::nanoseconds(_sinceLastAdvance.nsecsElapsed());
}

void FrameLoop::Tick() {
    const Seconds elapsed = SinceLastAdvance();
    // Restarted before Advance, so the time spent in there counts towards the next step.
    _sinceLastAdvance.start();
    _clock.Advance(elapsed);
    Schedule();
}

void FrameLoop::Schedule() {
    _alarm.stop();
    if (_clock.NeedsFrames() && _clock.TimeScale() > 0) {
        const QScopedValueRollback starting(_starting, true);
        start();
        return;
    }
    stop();
    if (const auto wait = _clock.UntilNextTimer()) {
        // Rounded up, so that 2.3 ms becomes 3 ms and does not wake early. After a capped hour,
        // Tick schedules the rest.
        _alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::min(*wait, kLongestSleep)));
    }
}

}  // namespace engine
