/*
 * Keeps one random id per data folder, made at the first start and read back while it stays valid,
 * and reports switches between background and foreground.
 */
#include "engine/storage/Device.h"

#include <QFile>
#include <QSaveFile>
#include <QUuid>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The id has a file of its own, so that damaged preferences do not cost a guest the account.
std::string LoadOrMakeId(const std::filesystem::path& dataDir) {
    const QString path = QString::fromStdString((dataDir / "device-id").string());
    if (QFile stored(path); stored.open(QIODevice::ReadOnly)) {
        // Text that is no UUID parses as null, so an empty or damaged file gets a new id.
        if (const QUuid id = QUuid::fromString(QString::fromUtf8(stored.readAll()).trimmed()); !id.isNull()) {
            return id.toString(QUuid::WithoutBraces).toStdString();
        }
    }
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QSaveFile file(path);
    // Permissions are narrowed before the id is written, and the path itself changes only at
    // commit.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(id) < 0 || !file.commit()) {
        throw std::runtime_error(fmt::format("cannot write {}", path.toStdString()));
    }
    return id.toStdString();
}

}  // namespace

Device::Device(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {
    std::filesystem::create_directories(_dataDir);
    // QSaveFile makes no folders, so this must come second.
    _id = LoadOrMakeId(_dataDir);
}

std::string Device::AppVersion() {
    return QUILLORY_VERSION;
}

void Device::SetPaused(bool paused) {
    // Starting from false, the calls true, true, false raise two events.
    if (std::exchange(_paused, paused) != paused) {
        Guarded([&] { _onPause.Raise(paused); });
    }
}

}  // namespace engine
