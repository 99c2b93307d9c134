#include "engine/storage/Assets.h"

#include <QFile>
#include <QSvgRenderer>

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

Task<Sprite> Assets::LoadSprite(const std::string& reference) {
    return Dispatcher::Current().RunInBackground([reference] {
        const QString path = PathOf(QString::fromStdString(reference));
        if (!QFile::exists(path) || !QSvgRenderer(path).isValid()) {
            throw std::runtime_error(fmt::format("[Assets] Cannot load the picture {}", reference));
        }
        return Sprite{reference};
    });
}

}  // namespace engine
