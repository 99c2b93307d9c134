#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/Ambient.h"
#include "engine/base/Task.h"

namespace engine {

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The only source of time. It stands still until it is advanced: by the frame loop in the game, by hand in a test.
class Clock : public Ambient<Clock> {
public:
    // Motion that is tuned per frame runs in steps of this length on any display.
    static constexpr Seconds kStep{1.0 / 60};

    // What drives a clock in real time.
    class Driver {
    public:
        virtual ~Driver() = default;
        virtual Seconds SinceLastAdvance() const = 0;
        virtual void OnWorkAdded() = 0;
    };

    // With a date, the calendar starts there and moves with the clock; without one it is the system's.
    explicit Clock(std::optional<UtcTime> date = std::nullopt) : _startDate(date) {}
    ~Clock();

    // Game time since the start, which the time scale slows or stops.
    Seconds Now() const;
    Seconds UnscaledNow() const { return _unscaledNow + Lag(); }
    Seconds UnscaledFrameTime() const { return _unscaledFrameTime; }
    UtcTime UtcNow() const;
    std::chrono::year_month_day UtcDate() const { return std::chrono::floor<std::chrono::days>(UtcNow()); }
    void SetUtcNow(UtcTime date);

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale);

    void After(const LifetimeRef& life, Seconds delay, Action action);
    Task<> Delay(Seconds delay);
    void EveryFrame(const LifetimeRef& life, std::function<void(Seconds)> update);

    // One frame: the timers that fall due, in order, and then the per-frame work.
    void Advance(Seconds elapsed);

    void SetDriver(Driver* driver) { _driver = driver; }
    bool NeedsFrames() const { return _frame.HasSubscribers(); }
    // In real time; nothing if no timer can fall due.
    std::optional<Seconds> UntilNextTimer() const;

private:
    using TimerKey = std::pair<Seconds, std::uint64_t>;
    struct Timer {
        Action action;
        Registration onEnd;
    };

    Seconds Lag() const;
    TimerKey Schedule(Seconds delay, Action action);
    void RunTimersUntil(Seconds time);
    void NotifyDriver() const;

    Driver* _driver = nullptr;
    std::optional<UtcTime> _startDate;
    Seconds _now{};
    Seconds _unscaledNow{};
    Seconds _unscaledFrameTime = kStep;
    double _timeScale = 1;
    bool _advancing = false;
    std::uint64_t _nextTimer = 0;
    std::map<TimerKey, Timer> _timers;
    Event<> _frame;
};

// Runs the action once, after that much game time.
void After(const LifetimeRef& life, Seconds delay, Action action);

// Runs on every frame with the game time since the last one. It keeps the screen redrawing, so hang it on a
// lifetime that ends when the motion does.
void EveryFrame(const LifetimeRef& life, std::function<void(Seconds)> update);

// Runs sixty times in a second of game time, whatever the display does.
void EveryStep(const LifetimeRef& life, Action step);

// For co_await: that much game time. A delay of zero waits for the next frame.
Task<> Delay(Seconds delay);

}  // namespace engine
