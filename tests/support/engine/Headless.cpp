/*
 * Pumps Qt's events by hand and steps the game clock, so that tests can wait without a window.
 */
#include "support/engine/Headless.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <thread>

#include <fmt/format.h>

namespace test {

void RunEventsUntil(const std::function<bool()>& condition, std::string_view what) {
    // Far longer than anything takes; it only turns a hang into a failure.
    const QDeadlineTimer patience(std::chrono::minutes(2));
    while (true) {
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents leaves deleteLater() objects alive, so their
        // deletion is sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition()) {
            return;
        }
        if (patience.hasExpired()) {
            throw std::runtime_error(fmt::format("Waited in vain for {}", what));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void Headless::Settle(int heldBack) const {
    RunEventsUntil([&] { return dispatcher.Outstanding() <= heldBack; }, "the other threads");
}

void Headless::Wait(engine::Seconds time) {
    // Rounds to whole frames: 2.4 steps' worth of time advances the clock twice.
    for (auto frames = std::lround(time / engine::Clock::kStep); frames > 0; --frames) {
        clock.Advance(engine::Clock::kStep);
    }
}

}  // namespace test
