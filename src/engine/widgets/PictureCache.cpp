#include "engine/widgets/PictureCache.h"

#include <QPainter>
#include <QSvgRenderer>

#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/storage/Assets.h"
#include "engine/time/Dispatcher.h"

namespace engine {
namespace {

constexpr qsizetype kMegabyte = 1 << 20;
constexpr qsizetype kPictureBudget = 10 * kMegabyte;
constexpr qsizetype kPaintedBudget = 4 * kMegabyte;

// Left to itself, glibc soon takes blocks of a picture's size from its heaps, which then never shrink, and gives each
// of the many threads that the backend's calls and the renderer start a heap of its own, which holds on to what it
// freed. Before main, so that no thread has a heap yet.
[[maybe_unused]] const bool kHeapsKeptSmall = [] {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 4);
    mallopt(M_TRIM_THRESHOLD, kMegabyte);
    mallopt(M_ARENA_MAX, 2);
#endif
    return true;
}();

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage WithRoundCorners(const QImage& image, int radius) {
    QImage rounded = Blank(image.size());
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius, radius);
    return rounded;
}

}  // namespace

PictureCache::PictureCache() : _images(kPictureBudget), _painted(kPaintedBudget) {}

Task<QImage> PictureCache::Get(const PictureRequest& request) {
    if (Kept* kept = _images.object(request)) {
        kept->scene = _scene;
        return CompletedTask<QImage>(kept->image);
    }
    std::optional<Task<QImage>>& task = _underWay[request];
    if (!task) {
        task = Dispatcher::Current().RunInBackground([request] { return Rasterise(request); });
        task->Then(_life, [this, request](const QImage& image) {
            _images.insert(request, new Kept{.image = image, .scene = _scene}, image.sizeInBytes());
            Post(_life, [this, request] { _underWay.remove(request); });
        });
    }
    return *task;
}

QImage PictureCache::Painted(const QByteArray& look, const std::function<QImage()>& paint) {
    {
        const std::scoped_lock lock(_paintedMutex);
        if (const QImage* image = _painted.object(look)) {
            return *image;
        }
    }
    QImage image = paint();
    if (!image.isNull()) {
        const std::scoped_lock lock(_paintedMutex);
        _painted.insert(look, new QImage(image), image.sizeInBytes());
    }
    return image;
}

void PictureCache::ReleaseUnused() {
    const int previous = _scene++;
    for (const PictureRequest& request : _images.keys()) {
        const Kept& kept = *_images.object(request);
        if (kept.scene < previous - 1 && kept.image.isDetached()) {
            _images.remove(request);
        }
    }
}

QImage PictureCache::Rasterise(const PictureRequest& request) {
    QSvgRenderer drawing(Assets::PathOf(request.source));
    if (!drawing.isValid()) {
        throw std::runtime_error(fmt::format("[Picture] Cannot load {}", request.source.toStdString()));
    }
    const QSizeF drawn = drawing.viewBoxF().size().scaled(request.size, request.mode);
    const QSizeF spare = QSizeF(request.size) - drawn;

    QImage image = Blank(request.size);
    {
        QPainter painter(&image);
        drawing.render(&painter, {QPointF(spare.width() / 2, spare.height() * request.focus), drawn});
    }
    Assets::LetGo(Assets::PathOf(request.source));
    return request.radius > 0 ? WithRoundCorners(image, request.radius) : image;
}

}  // namespace engine
