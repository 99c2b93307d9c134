#include "engine/storage/Assets.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <cstdint>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <fmt/format.h>

#include "engine/time/Dispatcher.h"

namespace engine {

std::string Assets::ReadData(const std::string& name) {
    QFile file(":/data/" + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(fmt::format("[Assets] There is no data file {}", name));
    }
    std::string data = file.readAll().toStdString();
    LetGo(file.fileName());
    return data;
}

namespace {

// The pages of the program's own file that lie within these bytes, or that they touch. Read-only pages that are
// taken back are read in again from the file when they are next touched.
void ReleasePages([[maybe_unused]] const char* bytes, [[maybe_unused]] std::size_t size,
                  [[maybe_unused]] bool touched) {
#ifdef __linux__
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t end = start + size;
    const std::uintptr_t first = (touched ? start : start + page - 1) / page * page;
    const std::uintptr_t last = (touched ? end + page - 1 : end) / page * page;
    if (last > first) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the pages of the program's own file.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#endif
}

}  // namespace

// Only the whole pages inside the file, since its neighbours may be in use.
void Assets::LetGo(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        ReleasePages(reinterpret_cast<const char*>(resource.data()), resource.size(), false);
    }
}

std::string_view Assets::Embedded(const std::string& name) {
    const QResource resource(":/data/" + QString::fromStdString(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        throw std::runtime_error(fmt::format("[Assets] There is no data file {} stored as it stands", name));
    }
    return {reinterpret_cast<const char*>(resource.data()), static_cast<std::size_t>(resource.size())};
}

// A stretch that is read again now and then is worth the pages around it as well.
void Assets::LetGo(std::string_view embedded) {
    ReleasePages(embedded.data(), embedded.size(), true);
}

// The drawing is read only when a picture knows the size at which it is to be shown.
Task<Sprite> Assets::LoadSprite(const std::string& reference) {
    const TaskSource<Sprite> source;
    Dispatcher::Current().Expect([source, reference] {
        if (QFileInfo(PathOf(QString::fromStdString(reference))).isFile()) {
            source.Resolve(Sprite{reference});
        } else {
            source.Fail(std::make_exception_ptr(
                std::runtime_error(fmt::format("[Assets] Cannot load the picture {}", reference))));
        }
    })();
    return source.GetTask();
}

}  // namespace engine
