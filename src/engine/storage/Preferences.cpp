#include "engine/storage/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>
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

Preferences::Preferences(const std::filesystem::path& dataDir)
    : _path(QString::fromStdString((dataDir / "preferences.json").string())),
      _values(ReadFile(_path)),
      _life(std::make_unique<QObject>()) {}

Preferences::~Preferences() {
    if (_unsaved) {
        Save();
    }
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
            Save();
        });
    }
}

// Without the lock file and the second reading of the file that a shared settings file takes, which cost a
// frame more than the writing does.
void Preferences::Save() {
    if (!_unsaved) {
        return;
    }
    _unsaved = false;
    QDir().mkpath(QFileInfo(_path).path());
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject::fromVariantMap(_values)).toJson()) < 0 || !file.commit()) {
        Log::Error("[Preferences] Cannot write {}", _path.toStdString());
    }
}

}  // namespace engine
