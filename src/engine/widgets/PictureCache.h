#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <functional>
#include <mutex>

#include "engine/base/Ambient.h"
#include "engine/base/Task.h"
#include "engine/widgets/FrameRasteriser.h"

class QPainter;

namespace engine {

// One picture at one size.
struct PictureRequest {
    // Below assets/.
    QString source;
    QSize size;
    // Fit inside, crop to cover, or stretch.
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    // Which part a crop keeps: 0 the top, 1 the bottom.
    double focus = 0.5;
    // Of the corners, in pixels.
    int radius = 0;

    bool operator==(const PictureRequest&) const = default;
};

inline size_t qHash(const PictureRequest& request, size_t seed) {
    return qHashMulti(seed, request.source, request.size);
}

// A transparent image of this size, painted on any thread.
QImage PaintImage(QSize size, const std::function<void(QPainter&)>& paint);

// Rasterises pictures off the main thread and keeps those used last. A picture that a widget still holds costs the
// cache nothing, so it is kept as long as it is held, and a later request shares it rather than drawing it again.
class PictureCache : public Ambient<PictureCache> {
public:
    PictureCache();
    // Once the paintings it started are through, so that none outlasts what it paints with.
    ~PictureCache();

    // Already done if the picture is at hand. The task fails if the file is missing or damaged.
    Task<QImage> Get(const PictureRequest& request);

    // The image of a widget with this look, which is painted now unless it is at hand or under way. Render threads and
    // their helpers may ask at once while the main thread waits for them.
    QImage Painted(const QByteArray& look, const std::function<QImage()>& paint);
    // On the main thread: has a helper paint the look unless it is at hand or under way, so that the frame that wants
    // it finds it ready. The painting holds copies of all it reads.
    void PaintAhead(const QByteArray& look, std::function<QImage()> paint);

    // Called as a scene is loaded: frees the pictures that only the cache still holds and that neither the scene that
    // has gone nor the one before it asked for, so that going back and forth between two scenes draws nothing anew.
    void ReleaseUnused();

    // On any thread, and without the cache.
    static QImage Rasterise(const PictureRequest& request);

private:
    struct Kept {
        QImage image;
        // The scene that asked for it last, counted by ReleaseUnused.
        int scene = 0;
        // When it was last asked for, counted by requests.
        std::uint64_t used = 0;
    };

    // Lets go of the pictures that only the cache holds, those asked for longest ago first, until they fit the budget.
    void KeepWithinBudget();

    QHash<PictureRequest, Kept> _images;
    std::uint64_t _requests = 0;
    int _scene = 0;
    // Shared with the paintings that are under way, which may outlast the cache.
    struct Shelf {
        explicit Shelf(qsizetype budget) : painted(budget) {}
        void Keep(const QByteArray& look, const QImage& image);

        std::mutex mutex;
        QCache<QByteArray, QImage> painted;
        QHash<QByteArray, std::shared_ptr<FrameRasteriser::Job>> ahead;
    };
    std::shared_ptr<Shelf> _shelf;
    QHash<PictureRequest, std::optional<Task<QImage>>> _underWay;
    Lifetime _life;
};

}  // namespace engine
