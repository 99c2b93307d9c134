#pragma once

#include <QImage>
#include <memory>

class QQuickWindow;

namespace engine {

class Graphic;

// A popup or a screen that comes in brings many widgets to rasterise in one frame. While the main thread waits for the
// frame's synchronisation, they are rasterised on several threads at once rather than one after the other on the
// render thread; the frame shows the same images, no later.
class FrameRasteriser {
public:
    // On the main thread, for a widget that the next frame draws anew.
    static void Want(Graphic& graphic);
    static void Forget(Graphic& graphic);

    // In the synchronisation: the widget's image, rasterised ahead, or now if nothing has begun it.
    static QImage Take(Graphic& graphic);

    // In all, on the render thread, the milliseconds for which synchronisations have waited for other threads.
    static double Waited();

    struct Job;

private:
    static void Begin(QQuickWindow& window);
    static void End(QQuickWindow& window);
    static void AddWaited(double milliseconds);
};

}  // namespace engine
