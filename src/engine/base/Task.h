#pragma once

#include <concepts>
#include <tuple>

#include "engine/base/Event.h"
#include "engine/base/TaskState.h"

namespace engine {

// Work that ends later, with a value or a failure. It may be awaited, by several, or just left to run.
//
// As a coroutine it starts at once and hangs on a lifetime: on its first parameter if that is a LifetimeRef,
// otherwise on the Life() of the object whose method it is. When that ends, it and those who await it never resume.
template <class T = void>
class Task {
public:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsPending() const { return _state->Status() == detail::TaskStatus::Pending; }
    bool IsDone() const { return _state->Status() == detail::TaskStatus::Done; }

    // Calls back when the task ends, at once if it has. Without onFailure a failure is logged.
    template <class OnDone>
    void Then(const LifetimeRef& life, OnDone onDone, Action onFailure = {}) const {
        _state->WhenSettled(life.Guard([state = _state.get(), onDone = std::move(onDone), onFailure] {
            if (state->Status() == detail::TaskStatus::Done) {
                if constexpr (std::is_void_v<T>) {
                    onDone();
                } else {
                    onDone(*state->value);
                }
            } else if (state->Status() == detail::TaskStatus::Failed && onFailure) {
                state->TakeFailure();
                onFailure();
            }
        }));
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;

        bool await_ready() const noexcept { return false; }

        template <std::derived_from<detail::Routine> Promise>
        bool await_suspend(std::coroutine_handle<Promise> self) const {
            return self.promise().WaitFor(*state, self);
        }

        T await_resume() const {
            if (state->Status() == detail::TaskStatus::Failed) {
                std::rethrow_exception(state->TakeFailure());
            }
            if constexpr (!std::is_void_v<T>) {
                return *state->value;
            }
        }
    };

    Awaiter operator co_await() const { return {_state}; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// The other end of a task that is not a coroutine. Copies share the task; the first ending counts, and a task whose
// sources are all gone is cancelled.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_owner->state); }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (const auto state = _owner->state; state->Status() == detail::TaskStatus::Pending) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Settle(detail::TaskStatus::Done);
        }
    }

    void Fail(std::exception_ptr failure) const {
        const auto state = _owner->state;
        state->Settle(detail::TaskStatus::Failed, std::move(failure));
    }

private:
    struct Owner {
        ~Owner() { state->Settle(detail::TaskStatus::Cancelled); }
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    };

    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
};

template <class T = void, class... Value>
Task<T> CompletedTask(Value&&... value) {
    const TaskSource<T> source;
    source.Resolve(std::forward<Value>(value)...);
    return source.GetTask();
}

namespace detail {

template <class Owner>
concept HasLife = requires(const Owner& owner) {
    { owner.Life() } -> std::convertible_to<LifetimeRef>;
};

template <class First, class... Rest>
LifetimeRef LifetimeOfRoutine(const First& first, const Rest&... rest) {
    if constexpr (std::same_as<First, LifetimeRef>) {
        return first;
    } else if constexpr (sizeof...(Rest) > 0 &&
                         std::same_as<std::tuple_element_t<0, std::tuple<Rest..., void>>, LifetimeRef>) {
        return LifetimeOfRoutine(rest...);
    } else {
        static_assert(HasLife<First>, "A coroutine needs a lifetime: a first parameter, or its object's Life()");
        return first.Life();
    }
}

template <class T>
class PromiseBase : public Routine {
public:
    template <class... Parameters>
    explicit PromiseBase(const Parameters&... parameters)
        : Routine(LifetimeOfRoutine(parameters...), std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object() const { return Task<T>(State()); }

protected:
    std::shared_ptr<TaskState<T>> State() const { return std::static_pointer_cast<TaskState<T>>(Outcome()); }
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;

    void return_value(T value) {
        this->State()->value.emplace(std::move(value));
        this->MarkDone();
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;

    void return_void() { MarkDone(); }
};

}  // namespace detail

// Ends when all the tasks have.
Task<> WhenAll(LifetimeRef life, std::vector<Task<>> tasks);

// Ends when the event is next raised.
template <class... Arguments>
Task<> NextRaise(const LifetimeRef& life, const Event<Arguments...>& event) {
    const TaskSource<> source;
    const auto once = std::make_shared<Lifetime>(life);
    event.Subscribe(*once, [source, once](const Arguments&...) {
        once->End();
        source.Resolve();
    });
    return source.GetTask();
}

}  // namespace engine

template <class T, class First, class... Rest>
struct std::coroutine_traits<engine::Task<T>, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "A coroutine outlives its arguments: take them by value");
    using promise_type = engine::detail::Promise<T>;
};
