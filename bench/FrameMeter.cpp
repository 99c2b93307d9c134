/*
 * Adds up each frame's cost to the main thread from the window's signals. With the threaded render
 * loop, afterAnimating comes on the main thread and the others on the render thread, so the
 * handlers must be direct: a queued one would run late and read another thread's processor clock.
 */
#include "bench/FrameMeter.h"

#include <QAbstractEventDispatcher>

#include "engine/widgets/FrameRasteriser.h"

namespace bench {

FrameMeter::FrameMeter(QQuickWindow& window) {
    const auto on = [&](auto signal, auto handler) { connect(&window, signal, this, handler, Qt::DirectConnection); };
    on(&QQuickWindow::afterAnimating, [this] {
        const double now = ThreadMilliseconds();
        _mainWork = now - std::exchange(_mainSince, now);
    });
    on(&QQuickWindow::beforeSynchronizing, [this] { _syncSince = ThreadMilliseconds(); });
    on(&QQuickWindow::afterSynchronizing, [this] {
        const double waited = engine::FrameRasteriser::Waited();
        // Waited() is a running total, so only its growth since the last frame is added.
        _work.push_back(_mainWork + ThreadMilliseconds() - _syncSince + waited - std::exchange(_waited, waited));
        _drawing = ++_begun;
    });
    on(&QQuickWindow::frameSwapped, [this] {
        _drawn = _drawing;
        // The main thread may be asleep in LiveGame::WaitUntil, which looks at Drawn() again once
        // woken.
        QAbstractEventDispatcher::instance(thread())->wakeUp();
    });
}

}  // namespace bench
