#include "engine/storage/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// JSON rather than an INI file, in which damage would go unnoticed.
QVariantMap ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        Log::Warning("[Preferences] {} is damaged; starting with empty preferences", path.toStdString());
        file.remove();
        return {};
    }
    return document.object().toVariantMap();
}

}  // namespace

// The file and the state that waits for the writer. Only the newest waits: a write takes it, and a save at once, which
// holds a newer state still, drops it, so that an older state never replaces a newer one on disc.
struct Preferences::Disc {
    QString path;
    std::mutex mutex;
    std::optional<QByteArray> due;

    // Under the lock. Without the lock file and the second reading of the file that a shared settings file takes,
    // which cost a frame more than the writing does.
    void Write(const QByteArray& contents) const {
        QSaveFile file(path);
        // The folder is made when it is missing, and only then, since looking for it costs as much as the writing.
        const bool opened = file.open(QIODevice::WriteOnly) ||
                            (QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly));
        if (!opened || file.write(contents) < 0 || !file.commit()) {
            Log::Error("[Preferences] Cannot write {}", path.toStdString());
        }
    }
};

Preferences::Preferences(const std::filesystem::path& dataDir)
    : _disc(std::make_shared<Disc>()), _life(std::make_unique<QObject>()) {
    _disc->path = QString::fromStdString((dataDir / "preferences.json").string());
    _values = ReadFile(_disc->path);
    _writer.setMaxThreadCount(1);
}

Preferences::~Preferences() {
    Save();
    _writer.waitForDone();
}

bool Preferences::HasKey(const std::string& key) const {
    return _values.contains(QString::fromStdString(key));
}

std::optional<std::string> Preferences::GetString(const std::string& key) const {
    const QVariant value = _values.value(QString::fromStdString(key));
    return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
}

int Preferences::GetInt(const std::string& key, int absent) const {
    bool isNumber = false;
    const int value = _values.value(QString::fromStdString(key)).toInt(&isNumber);
    return isNumber ? value : absent;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    _values.insert(QString::fromStdString(key), QString::fromStdString(value));
    Change();
}

void Preferences::SetInt(const std::string& key, int value) {
    _values.insert(QString::fromStdString(key), value);
    Change();
}

void Preferences::DeleteKey(const std::string& key) {
    _values.remove(QString::fromStdString(key));
    Change();
}

void Preferences::Change() {
    _unsaved = true;
    if (!std::exchange(_saveAsked, true)) {
        QTimer::singleShot(0, _life.get(), [this] {
            _saveAsked = false;
            SaveSoon();
        });
    }
}

void Preferences::SaveSoon() {
    if (!std::exchange(_unsaved, false)) {
        return;
    }
    {
        const std::scoped_lock lock(_disc->mutex);
        _disc->due = QJsonDocument(QJsonObject::fromVariantMap(_values)).toJson();
    }
    _writer.start([disc = _disc] {
        const std::scoped_lock lock(disc->mutex);
        if (const std::optional<QByteArray> contents = std::exchange(disc->due, std::nullopt)) {
            disc->Write(*contents);
        }
    });
}

void Preferences::Save() {
    const std::scoped_lock lock(_disc->mutex);
    const bool changed = std::exchange(_unsaved, false);
    const bool waiting = std::exchange(_disc->due, std::nullopt).has_value();
    if (changed || waiting) {
        _disc->Write(QJsonDocument(QJsonObject::fromVariantMap(_values)).toJson());
    }
}

}  // namespace engine
