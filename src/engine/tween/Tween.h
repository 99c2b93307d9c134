#pragma once

#include <memory>

#include "engine/time/Clock.h"
#include "engine/tween/Curve.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// A running animation of one value. It plays whether or not this handle is kept, and can be awaited.
class Tween {
public:
    static constexpr int kForever = -1;

    // Takes the eased progress.
    using Apply = std::function<void(double)>;
    // Runs when the delay is over, so that the tween starts from the value of that moment.
    using Begin = std::function<Apply()>;

    // A handle to no tween.
    Tween() = default;
    // It stops for good when either lifetime ends.
    Tween(const LifetimeRef& life, const LifetimeRef& target, Seconds duration, Begin begin);

    // Animates any number.
    static Tween Value(const LifetimeRef& life, double from, double to, Seconds duration, Apply apply);

    Tween Eased(Curve curve) const;
    Tween Delayed(Seconds delay) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    // Stops it where it is; it does not complete.
    void Kill() const;

    Task<> Finished() const;
    auto operator co_await() const { return Finished().operator co_await(); }

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace engine
