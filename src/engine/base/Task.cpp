/*
 * Settles tasks, and resumes or destroys the coroutines that wait for them. A waiting coroutine
 * leaves its handle in a slot shared by the clean-up of its lifetime and the waiter on the awaited
 * task. Whichever runs first empties the slot, and the other finds null and does nothing.
 */
#include "engine/base/Task.h"

#include "engine/base/Log.h"

namespace engine {
namespace detail {

TaskOutcome::~TaskOutcome() {
    if (_failure && !_failureSeen) {
        Log::Unhandled(_failure);
    }
}

void TaskOutcome::Settle(TaskStatus status, std::exception_ptr failure) {
    if (_status != TaskStatus::Pending) {
        return;
    }
    // Set before the waiters run, so that one added meanwhile is called at once.
    _status = status;
    _failure = std::move(failure);
    for (const auto& waiter : std::exchange(_waiters, {})) {
        Guarded(waiter);
    }
}

void TaskOutcome::WhenSettled(std::function<void()> waiter) {
    if (_status == TaskStatus::Pending) {
        _waiters.push_back(std::move(waiter));
    } else {
        Guarded(waiter);
    }
}

std::exception_ptr TaskOutcome::TakeFailure() {
    // Whoever takes the failure answers for it, and the destructor no longer logs it.
    _failureSeen = true;
    return _failure;
}

Routine::Routine(LifetimeRef life, std::shared_ptr<TaskOutcome> outcome)
    : _life(std::move(life)), _outcome(std::move(outcome)) {
    _onEnd = _life.OnEnd([waiting = _waiting] {
        if (const auto handle = std::exchange(*waiting, nullptr)) {
            handle.destroy();
        }
    });
}

// The outcome is settled here, so that whoever waits goes on only after the coroutine's locals are gone.
Routine::~Routine() {
    _outcome->Settle(_status, _failure);
}

void Routine::unhandled_exception() {
    _status = TaskStatus::Failed;
    _failure = std::current_exception();
}

bool Routine::WaitFor(TaskOutcome& awaited, std::coroutine_handle<> self) {
    if (!_life.Alive() || awaited.Status() == TaskStatus::Cancelled) {
        // This destroys the promise too, and so this very object: no member may be touched
        // afterwards.
        self.destroy();
        return true;
    }
    if (awaited.Status() != TaskStatus::Pending) {
        // The coroutine goes straight on with the value or the failure.
        return false;
    }
    *_waiting = self;
    awaited.WhenSettled([waiting = _waiting, life = _life, &awaited] {
        // Emptied before resuming, because the coroutine may wait again and fill it anew.
        const auto handle = std::exchange(*waiting, nullptr);
        if (!handle) {
            return;
        }
        if (life.Alive() && awaited.Status() != TaskStatus::Cancelled) {
            handle.resume();
        } else {
            handle.destroy();
        }
    });
    return true;
}

}  // namespace detail

Task<> WhenAll(LifetimeRef /*life*/, std::vector<Task<>> tasks) {
    // Awaiting in turn is enough, since tasks do not need to be awaited to run; a failed one
    // rethrows here.
    for (const Task<>& task : tasks) {
        co_await task;
    }
}

}  // namespace engine
