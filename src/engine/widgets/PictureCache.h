#pragma once

#include <QCache>
#include <QHash>
#include <QImage>

#include "engine/base/Ambient.h"
#include "engine/base/Task.h"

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

// Rasterises pictures off the main thread and keeps those used last.
class PictureCache : public Ambient<PictureCache> {
public:
    // Already done if the picture is at hand. The task fails if the file is missing or damaged.
    Task<QImage> Get(const PictureRequest& request);

    // Frees the pictures that only the cache still holds.
    void ReleaseUnused();

    // On any thread, and without the cache.
    static QImage Rasterise(const PictureRequest& request);

private:
    static constexpr qsizetype kBudgetInBytes = qsizetype{16} << 20;

    QCache<PictureRequest, QImage> _images{kBudgetInBytes};
    QHash<PictureRequest, std::optional<Task<QImage>>> _underWay;
    Lifetime _life;
};

}  // namespace engine
