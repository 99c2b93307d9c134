/*
 * Plays a tween as a shared state that is stepped every frame. Handles point at that state, so the
 * setters also change a tween that is already running. Step turns the elapsed time into a loop and
 * a progress, and passes the eased value to apply. Completing, Kill, the parent or the target can
 * end the state's life, which stops the tween and releases its handlers.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace engine {

struct Tween::State {
    explicit State(const LifetimeRef& parent) : life(parent) {}

    void Step(Seconds frame) {
        constexpr double kTolerance = 1e-6;
        elapsed += frame;
        if (elapsed < delay) {
            return;
        }
        if (!apply) {
            apply = begin();
        }
        // Without a duration, a finite tween is over in its first step after the delay.
        const double played = duration > Seconds::zero() ? (elapsed - delay) / duration : std::abs(loops);
        // The tolerance absorbs rounding: ten frames of 0.1 s add up to slightly less than 1 s.
        const bool over = loops != kForever && played + kTolerance >= loops;
        const double loop = over ? loops - 1 : std::floor(played);
        const double progress = over ? 1 : played - loop;
        // With Yoyo, 3 loops and 2 s each, 2.5 s gives played 1.25, loop 1 and progress 0.25,
        // evaluated backwards at 0.75. At 6 s loop is 2, so it ends forwards at 1.
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
        apply(curve.Evaluate(backwards ? 1 - progress : progress));
        // Apply may have killed the tween, which then must not complete.
        if (over && life.Alive()) {
            Complete();
        }
    }

    void Complete() {
        // Both are taken out first, because ending the life clears them. The action then sees a
        // tween that no longer plays, and runs before the task resolves.
        const Action action = std::move(onComplete);
        const TaskSource<> source = *finished;
        life.End();
        Invoke(action);
        source.Resolve();
    }

    Lifetime life;
    Registration onTargetEnd;
    Seconds duration{};
    Seconds delay{};
    Seconds elapsed{};
    Curve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Begin begin;
    Apply apply;
    Action onComplete;
    std::optional<TaskSource<>> finished{std::in_place};
    Task<> task = finished->GetTask();
};

Tween::Tween(const LifetimeRef& life, const LifetimeRef& target, Seconds duration, Begin begin)
    : _state(std::make_shared<State>(life)) {
    State* state = _state.get();
    state->duration = duration;
    state->begin = std::move(begin);
    LifetimeRef(state->life)
        .OnEnd([kept = _state] {
            kept->onTargetEnd = {};
            kept->onComplete = {};
            kept->finished.reset();
        })
        .Keep();
    if (state->life.Alive()) {
        state->onTargetEnd = target.OnEnd([state] { state->life.End(); });
    }
    EveryFrame(state->life, [kept = _state](Seconds frame) { kept->Step(frame); });
}

Tween Tween::Value(const LifetimeRef& life, double from, double to, Seconds duration, Apply apply) {
    return {life, life, duration, [=]() -> Apply { return [=](double t) { apply(Lerp(from, to, t)); }; }};
}

Tween Tween::Eased(Curve curve) const {
    _state->curve = std::move(curve);
    return *this;
}

Tween Tween::Delayed(Seconds delay) const {
    _state->delay = delay;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    _state->loops = count;
    _state->loopType = type;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    // Once the tween has ended, nothing would call the action or clear it, so it is not stored.
    if (IsPlaying()) {
        _state->onComplete = std::move(action);
    }
    return *this;
}

bool Tween::IsPlaying() const {
    return _state && _state->life.Alive();
}

void Tween::Kill() const {
    if (_state) {
        _state->life.End();
    }
}

Task<> Tween::Finished() const {
    return _state ? _state->task : CompletedTask();
}

}  // namespace engine
