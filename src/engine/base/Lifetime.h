#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct LifetimeState;
}

// Keeps a clean-up hung on a lifetime. Dropping it takes the clean-up off without running it.
class [[nodiscard]] Registration {
public:
    Registration() = default;
    Registration(std::weak_ptr<detail::LifetimeState> state, std::uint64_t id) : _state(std::move(state)), _id(id) {}
    Registration(Registration&&) noexcept = default;
    Registration& operator=(Registration&& other) noexcept;
    ~Registration() { Withdraw(); }

    // Leaves the clean-up on the lifetime until that ends.
    void Keep() && { _state.reset(); }

private:
    void Withdraw();

    std::weak_ptr<detail::LifetimeState> _state;
    std::uint64_t _id = 0;
};

// A view of one span of a Lifetime, cheap to copy and safe to keep. Whatever can call back later takes one.
class LifetimeRef {
public:
    // A lifetime that has already ended.
    LifetimeRef() = default;

    bool Alive() const;

    // Runs the clean-up when the lifetime ends, or at once if it has.
    Registration OnEnd(std::function<void()> cleanUp) const;

    // Wraps a callback so that it does nothing once the lifetime has ended.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [life = *this, callback = std::move(callback)](auto&&... arguments) {
            if (life.Alive()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    friend class Lifetime;
    explicit LifetimeRef(std::shared_ptr<detail::LifetimeState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::LifetimeState> _state;
};

// Owns subscriptions, tweens, timers, routines and awaited answers. When it ends they are cancelled and never
// run again, even if it ends from inside one of them.
class Lifetime {
public:
    Lifetime();
    // Ends with its parent at the latest.
    explicit Lifetime(LifetimeRef parent);
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    bool Alive() const { return LifetimeRef(*this).Alive(); }
    void End();

    // Cancels what hangs on it and starts a new span, which it returns.
    LifetimeRef Renew();

    operator LifetimeRef() const& { return LifetimeRef(_state); }
    operator LifetimeRef() const&& = delete;

private:
    void Begin();

    std::shared_ptr<detail::LifetimeState> _parent;
    std::shared_ptr<detail::LifetimeState> _state;
    Registration _onParentEnd;
};

// An object that owns a lifetime. Its coroutines hang on that lifetime by themselves.
class Living {
public:
    LifetimeRef Life() const { return _life; }
    void EndLife() { _life.End(); }

protected:
    Living() = default;
    ~Living() = default;

private:
    Lifetime _life;
};

}  // namespace engine
