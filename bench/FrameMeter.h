#pragma once

#include <QQuickWindow>
#include <atomic>

#include "bench/Figures.h"

namespace bench {

// Counts a window's frames, and the processor time for which each holds the main thread: all that the thread has done
// since the frame before, and the synchronisation, during which it is blocked and widgets are rasterised, together
// with the time for which the synchronisation waits for the threads that help with it.
class FrameMeter : private QObject {
public:
    explicit FrameMeter(QQuickWindow& window);

    // Frames that have taken the scene's state, and those of them that have reached the screen.
    int Begun() const { return _begun; }
    int Drawn() const { return _drawn; }

    // In milliseconds, for each frame since the last call.
    Samples TakeWork() { return std::exchange(_work, {}); }

    // Keeps the benchmark's own looking at the screen out of the account.
    template <class Look>
    auto Aside(const Look& look) {
        const double start = ThreadMilliseconds();
        auto seen = look();
        _mainSince += ThreadMilliseconds() - start;
        return seen;
    }

private:
    // The render thread touches these only while the main thread is blocked.
    double _mainSince = ThreadMilliseconds();
    double _mainWork = 0;
    double _syncSince = 0;
    double _waited = 0;
    Samples _work;
    int _begun = 0;

    int _drawing = 0;
    std::atomic<int> _drawn = 0;
};

}  // namespace bench
