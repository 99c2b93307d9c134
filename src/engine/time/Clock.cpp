#include "engine/time/Clock.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Sixty steps must make a second although their sum is rounded.
constexpr Seconds kTolerance{1e-7};
// After a stall, stepped motion slows down instead of running a burst of steps.
constexpr Seconds kLongestCatchUp{0.25};

std::chrono::milliseconds ToMilliseconds(Seconds time) {
    return std::chrono::round<std::chrono::milliseconds>(time);
}

}  // namespace

// Dropping a timer cancels the routine that waits for it, which may drop further timers.
Clock::~Clock() {
    while (!_timers.empty()) {
        const auto dropped = _timers.extract(_timers.begin());
    }
}

Seconds Clock::Now() const {
    return _now + Lag() * _timeScale;
}

UtcTime Clock::UtcNow() const {
    if (_startDate) {
        return *_startDate + ToMilliseconds(UnscaledNow());
    }
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void Clock::SetUtcNow(UtcTime date) {
    _startDate = date - ToMilliseconds(UnscaledNow());
}

void Clock::SetTimeScale(double scale) {
    // The time since the last frame has passed at the old scale.
    _now += Lag() * (_timeScale - scale);
    _timeScale = scale;
    NotifyDriver();
}

void Clock::After(const LifetimeRef& life, Seconds delay, Action action) {
    if (life.Alive()) {
        const TimerKey key = Schedule(delay, std::move(action));
        _timers.at(key).onEnd = life.OnEnd([this, key] { const auto dropped = _timers.extract(key); });
    }
}

Task<> Clock::Delay(Seconds delay) {
    const TaskSource<> source;
    Schedule(delay, [source] { source.Resolve(); });
    return source.GetTask();
}

void Clock::EveryFrame(const LifetimeRef& life, std::function<void(Seconds)> update) {
    _frame.Subscribe(life, [this, update = std::move(update), last = Now()]() mutable {
        const Seconds elapsed = _now - std::exchange(last, _now);
        Guarded([&] { update(std::max(elapsed, Seconds::zero())); });
    });
    NotifyDriver();
}

void Clock::Advance(Seconds elapsed) {
    _advancing = true;
    _unscaledNow += elapsed;
    _unscaledFrameTime = elapsed;
    const Seconds end = _now + elapsed * _timeScale;
    RunTimersUntil(end);
    _now = end;
    _frame.Raise();
    _advancing = false;
}

std::optional<Seconds> Clock::UntilNextTimer() const {
    if (_timers.empty() || _timeScale <= 0) {
        return std::nullopt;
    }
    return std::max((_timers.begin()->first.first - Now()) / _timeScale, Seconds::zero());
}

Seconds Clock::Lag() const {
    return _driver && !_advancing ? _driver->SinceLastAdvance() : Seconds::zero();
}

Clock::TimerKey Clock::Schedule(Seconds delay, Action action) {
    const TimerKey key{Now() + (delay > kTolerance ? delay : kStep), _nextTimer++};
    _timers[key].action = std::move(action);
    NotifyDriver();
    return key;
}

// Each timer sees the time at which it was due, so that a chain of delays does not drift with the frame rate.
void Clock::RunTimersUntil(Seconds time) {
    while (!_timers.empty() && _timers.begin()->first.first <= time + kTolerance) {
        auto timer = _timers.extract(_timers.begin());
        _now = std::max(_now, timer.key().first);
        Guarded(timer.mapped().action);
    }
}

void Clock::NotifyDriver() const {
    if (_driver && !_advancing) {
        _driver->OnWorkAdded();
    }
}

void After(const LifetimeRef& life, Seconds delay, Action action) {
    Clock::Current().After(life, delay, std::move(action));
}

void EveryFrame(const LifetimeRef& life, std::function<void(Seconds)> update) {
    Clock::Current().EveryFrame(life, std::move(update));
}

void EveryStep(const LifetimeRef& life, Action step) {
    EveryFrame(life, [life, step = std::move(step), owed = Seconds::zero()](Seconds elapsed) mutable {
        owed += std::min(elapsed, kLongestCatchUp);
        while (owed + kTolerance >= Clock::kStep && life.Alive()) {
            owed -= Clock::kStep;
            step();
        }
    });
}

Task<> Delay(Seconds delay) {
    return Clock::Current().Delay(delay);
}

}  // namespace engine
