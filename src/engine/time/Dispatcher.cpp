/*
 * Runs work on a small thread pool and brings its results back through numbered handlers. Expect
 * stores a handler and returns a ticket; calling the ticket queues Deliver onto the main thread's
 * event loop. The map of handlers has no lock, so worker threads touch only the ticket.
 */
#include "engine/time/Dispatcher.h"

#include <QObject>
#include <QThreadPool>
#include <mutex>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kWorkerThreads = 3;

}  // namespace

struct Dispatcher::Inbox {
    std::mutex mutex;
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();
};

Dispatcher::Dispatcher() : _inbox(std::make_shared<Inbox>()), _workers(std::make_unique<QThreadPool>()) {
    _workers->setMaxThreadCount(kWorkerThreads);
}

Dispatcher::~Dispatcher() {
    // Work still queued is dropped; work already running is waited for.
    _workers->clear();
    FinishBackgroundWork();
    while (!_handlers.empty()) {
        const auto dropped = _handlers.extract(_handlers.begin());
    }
    // Tickets share the inbox, so one called later finds no receiver and does nothing.
    const std::scoped_lock lock(_inbox->mutex);
    _inbox->receiver.reset();
}

Dispatcher::Ticket Dispatcher::Expect(Action handler) {
    const std::uint64_t id = _nextId++;
    _handlers.emplace(id, std::move(handler));
    return [this, inbox = _inbox, id] {
        const std::scoped_lock lock(inbox->mutex);
        if (inbox->receiver) {
            QMetaObject::invokeMethod(inbox->receiver.get(), [this, id] { Deliver(id); }, Qt::QueuedConnection);
        }
    };
}

void Dispatcher::FinishBackgroundWork() {
    _workers->waitForDone();
}

void Dispatcher::Start(Action work, Action onDone) {
    _workers->start([work = std::move(work), ticket = Expect(std::move(onDone))] {
        work();
        ticket();
    });
}

void Dispatcher::Deliver(std::uint64_t id) {
    // Taken out before it runs, so a second call of the ticket finds nothing.
    if (const auto handler = _handlers.extract(id)) {
        Guarded(handler.mapped());
    }
}

void Post(const LifetimeRef& life, Action action) {
    Dispatcher::Current().Expect(life.Guard(std::move(action)))();
}

}  // namespace engine
