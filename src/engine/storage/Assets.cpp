#include "engine/storage/Assets.h"

#include <QFile>
#include <QFileInfo>

#include <fmt/format.h>

#include "engine/time/Dispatcher.h"

namespace engine {

std::string Assets::ReadData(const std::string& name) {
    QFile file(":/data/" + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(fmt::format("[Assets] There is no data file {}", name));
    }
    return file.readAll().toStdString();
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
