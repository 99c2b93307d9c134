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

// Only the whole pages inside the file, since its neighbours may be in use.
void Assets::LetGo(const QString& path) {
#ifdef __linux__
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return;
    }
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(resource.data());
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = (start + static_cast<std::uintptr_t>(resource.size())) / page * page;
    if (last > first) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the pages of the program's own file.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#else
    static_cast<void>(path);
#endif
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
