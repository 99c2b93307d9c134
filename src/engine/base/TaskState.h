#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine::detail {

enum class TaskStatus { Pending, Done, Failed, Cancelled };

// What a task and those who wait for it share. A failure that nobody has looked at is logged in the end.
class TaskOutcome {
public:
    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    TaskOutcome& operator=(const TaskOutcome&) = delete;
    ~TaskOutcome();

    TaskStatus Status() const { return _status; }
    void Settle(TaskStatus status, std::exception_ptr failure = nullptr);
    void WhenSettled(std::function<void()> waiter);
    std::exception_ptr TakeFailure();

private:
    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _failure;
    bool _failureSeen = false;
    std::vector<std::function<void()>> _waiters;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

// A coroutine on a lifetime. Once that has ended, the coroutine is destroyed where it waits, or at its next wait.
class Routine {
public:
    Routine(LifetimeRef life, std::shared_ptr<TaskOutcome> outcome);
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    struct Entry {
        bool alive;
        bool await_ready() const noexcept { return alive; }
        void await_suspend(std::coroutine_handle<> self) const noexcept { self.destroy(); }
        void await_resume() const noexcept {}
    };

    Entry initial_suspend() const noexcept { return {_life.Alive()}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception();

    // Returns false if the coroutine is to go straight on.
    bool WaitFor(TaskOutcome& awaited, std::coroutine_handle<> self);

protected:
    void MarkDone() { _status = TaskStatus::Done; }
    const std::shared_ptr<TaskOutcome>& Outcome() const { return _outcome; }

private:
    LifetimeRef _life;
    std::shared_ptr<TaskOutcome> _outcome;
    TaskStatus _status = TaskStatus::Cancelled;
    std::exception_ptr _failure;
    // Holds the coroutine's handle while it waits, and nothing while it runs.
    std::shared_ptr<std::coroutine_handle<>> _waiting = std::make_shared<std::coroutine_handle<>>();
    Registration _onEnd;
};

}  // namespace engine::detail
