#pragma once

#include <QImage>
#include <atomic>
#include <functional>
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

    // An image that several threads may want at once: the first to claim it paints it, and the others wait for it.
    class Job {
    public:
        explicit Job(std::function<QImage()> paint) : _paint(std::move(paint)) {}

        // Once, on whichever thread claims it first.
        bool Claim() { return !_begun.exchange(true); }
        void Run();
        // Until the thread that has claimed it is through. The wait counts among the synchronisations' waits.
        void Await();
        bool IsDone() const { return _done; }
        // Throws what the painting threw.
        QImage Image() const;

    private:
        std::function<QImage()> _paint;
        std::atomic<bool> _begun = false;
        std::atomic<bool> _done = false;
        QImage _image;
        std::exception_ptr _failure;
    };

    // Has a helper run the job unless another thread claims it first.
    static void Help(const std::shared_ptr<Job>& job);

private:
    static void Begin(QQuickWindow& window);
    static void End(QQuickWindow& window);
    static void AddWaited(double milliseconds);
};

}  // namespace engine
