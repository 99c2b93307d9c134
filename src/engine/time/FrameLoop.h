#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

#include "engine/time/Clock.h"

namespace engine {

// Advances the clock in real time: in step with the display while something moves, and otherwise only when a timer
// falls due, so that a still screen costs nothing.
class FrameLoop : private QAbstractAnimation, private Clock::Driver {
public:
    explicit FrameLoop(Clock& clock);
    ~FrameLoop() override;

private:
    int duration() const override { return -1; }
    void updateCurrentTime(int /*milliseconds*/) override;

    Seconds SinceLastAdvance() const override;
    void OnWorkAdded() override { Schedule(); }

    void Tick();
    void Schedule();

    Clock& _clock;
    QElapsedTimer _sinceLastAdvance;
    QTimer _alarm;
    bool _starting = false;
};

}  // namespace engine
