#include "engine/widgets/PictureCache.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <vector>

#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/storage/Assets.h"
#include "engine/time/Dispatcher.h"

namespace engine {
namespace {

constexpr qsizetype kMegabyte = 1 << 20;
// For the pictures that nothing shows: those of the scene that was left, and of the one before.
constexpr qsizetype kPictureBudget = 6 * kMegabyte;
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

QImage WithRoundCorners(const QImage& image, int radius) {
    return PaintImage(image.size(), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(image);
        painter.drawRoundedRect(image.rect(), radius, radius);
    });
}

}  // namespace

// A painter's engine, with its buffers, stays with the image it has painted for as long as the image lives; here it
// paints a second image that shares the pixels and goes when the painting is done.
QImage PaintImage(QSize size, const std::function<void(QPainter&)>& paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::transparent);
    QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    {
        QPainter painter(&canvas);
        paint(painter);
    }
    return image;
}

PictureCache::PictureCache() : _shelf(std::make_shared<Shelf>(kPaintedBudget)) {}

PictureCache::~PictureCache() {
    QList<std::shared_ptr<FrameRasteriser::Job>> ahead;
    {
        const std::scoped_lock lock(_shelf->mutex);
        ahead = _shelf->ahead.values();
    }
    for (const std::shared_ptr<FrameRasteriser::Job>& job : ahead) {
        if (!job->Claim()) {
            job->Await();
        }
    }
    // Those that no helper had begun hold the shelf, which holds them.
    const std::scoped_lock lock(_shelf->mutex);
    _shelf->ahead.clear();
}

Task<QImage> PictureCache::Get(const PictureRequest& request) {
    if (const auto kept = _images.find(request); kept != _images.end()) {
        kept->scene = _scene;
        kept->used = ++_requests;
        return CompletedTask<QImage>(kept->image);
    }
    std::optional<Task<QImage>>& task = _underWay[request];
    if (!task) {
        task = Dispatcher::Current().RunInBackground([request] { return Rasterise(request); });
        task->Then(_life, [this, request](const QImage& image) {
            _images.insert(request, Kept{.image = image, .scene = _scene, .used = ++_requests});
            KeepWithinBudget();
            Post(_life, [this, request] { _underWay.remove(request); });
        });
    }
    return *task;
}

QImage PictureCache::Painted(const QByteArray& look, const std::function<QImage()>& paint) {
    std::shared_ptr<FrameRasteriser::Job> ahead;
    {
        const std::scoped_lock lock(_shelf->mutex);
        if (const QImage* image = _shelf->painted.object(look)) {
            return *image;
        }
        ahead = _shelf->ahead.value(look);
    }
    if (ahead) {
        if (ahead->Claim()) {
            ahead->Run();
        } else {
            ahead->Await();
        }
        return ahead->Image();
    }
    QImage image = paint();
    const std::scoped_lock lock(_shelf->mutex);
    _shelf->Keep(look, image);
    return image;
}

void PictureCache::PaintAhead(const QByteArray& look, std::function<QImage()> paint) {
    const std::scoped_lock lock(_shelf->mutex);
    if (_shelf->painted.contains(look) || _shelf->ahead.contains(look)) {
        return;
    }
    auto job = std::make_shared<FrameRasteriser::Job>([shelf = _shelf, look, paint = std::move(paint)] {
        QImage image;
        try {
            image = paint();
        } catch (...) {
            const std::scoped_lock lock(shelf->mutex);
            shelf->ahead.remove(look);
            throw;
        }
        const std::scoped_lock lock(shelf->mutex);
        shelf->Keep(look, image);
        shelf->ahead.remove(look);
        return image;
    });
    _shelf->ahead.insert(look, job);
    FrameRasteriser::Help(job);
}

// Under the lock.
void PictureCache::Shelf::Keep(const QByteArray& look, const QImage& image) {
    if (!image.isNull()) {
        painted.insert(look, new QImage(image), image.sizeInBytes());
    }
}

void PictureCache::ReleaseUnused() {
    const int previous = _scene++;
    _images.removeIf([previous](const auto& entry) {
        const Kept& kept = entry.value();
        return kept.scene < previous - 1 && kept.image.isDetached();
    });
    KeepWithinBudget();
}

void PictureCache::KeepWithinBudget() {
    std::vector<std::pair<std::uint64_t, PictureRequest>> unheld;
    qsizetype size = 0;
    for (auto kept = _images.cbegin(); kept != _images.cend(); ++kept) {
        if (kept->image.isDetached()) {
            unheld.emplace_back(kept->used, kept.key());
            size += kept->image.sizeInBytes();
        }
    }
    std::ranges::sort(unheld, {}, &std::pair<std::uint64_t, PictureRequest>::first);
    for (auto oldest = unheld.begin(); size > kPictureBudget && oldest != unheld.end(); ++oldest) {
        size -= _images.take(oldest->second).image.sizeInBytes();
    }
}

QImage PictureCache::Rasterise(const PictureRequest& request) {
    QSvgRenderer drawing(Assets::PathOf(request.source));
    if (!drawing.isValid()) {
        throw std::runtime_error(fmt::format("[Picture] Cannot load {}", request.source.toStdString()));
    }
    const QSizeF drawn = drawing.viewBoxF().size().scaled(request.size, request.mode);
    const QSizeF spare = QSizeF(request.size) - drawn;

    const QImage image = PaintImage(request.size, [&](QPainter& painter) {
        drawing.render(&painter, {QPointF(spare.width() / 2, spare.height() * request.focus), drawn});
    });
    Assets::LetGo(Assets::PathOf(request.source));
    return request.radius > 0 ? WithRoundCorners(image, request.radius) : image;
}

}  // namespace engine
