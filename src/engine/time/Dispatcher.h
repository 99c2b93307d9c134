#pragma once

#include <map>
#include <memory>

#include "engine/base/Ambient.h"
#include "engine/base/Task.h"

class QThreadPool;

namespace engine {

// Brings the results of other threads back to the main thread.
class Dispatcher : public Ambient<Dispatcher> {
public:
    // To be called once, from any thread, even after the dispatcher is gone.
    using Ticket = std::function<void()>;

    Dispatcher();
    ~Dispatcher();

    // The handler stays on the main thread and runs there, from the event loop, once the ticket has been called.
    Ticket Expect(Action handler);

    // Runs the work on a worker thread. It must own what it uses and touch nothing of the scene.
    template <class Work, class Result = std::invoke_result_t<Work>>
    Task<Result> RunInBackground(Work work) {
        const TaskSource<Result> source;
        const auto result = std::make_shared<decltype(detail::TaskState<Result>::value)>();
        const auto failure = std::make_shared<std::exception_ptr>();
        Start(
            [work = std::move(work), result, failure] {
                try {
                    if constexpr (std::is_void_v<Result>) {
                        work();
                        result->emplace();
                    } else {
                        result->emplace(work());
                    }
                } catch (...) {
                    *failure = std::current_exception();
                }
            },
            [source, result, failure] { *failure ? source.Fail(*failure) : source.Resolve(std::move(**result)); });
        return source.GetTask();
    }

    // Waits for the workers. What owns objects that background work touches calls this before it lets them go.
    void FinishBackgroundWork();

    // How many handlers still wait for their ticket.
    int Outstanding() const { return static_cast<int>(_handlers.size()); }

private:
    struct Inbox;

    void Start(Action work, Action onDone);
    void Deliver(std::uint64_t id);

    std::shared_ptr<Inbox> _inbox;
    std::unique_ptr<QThreadPool> _workers;
    std::uint64_t _nextId = 0;
    std::map<std::uint64_t, Action> _handlers;
};

// Runs the action from the event loop, after the handlers that are running now have returned.
void Post(const LifetimeRef& life, Action action);

}  // namespace engine
