#include "engine/storage/Preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "engine/base/Log.h"

namespace engine {
namespace {

// JSON rather than an INI file, in which damage would go unnoticed.
bool ReadFile(QIODevice& file, QSettings::SettingsMap& values) {
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    values = document.object().toVariantMap();
    return document.isObject();
}

bool WriteFile(QIODevice& file, const QSettings::SettingsMap& values) {
    return file.write(QJsonDocument(QJsonObject::fromVariantMap(values)).toJson()) >= 0;
}

void DiscardIfDamaged(const QString& path) {
    QSettings::SettingsMap values;
    if (QFile file(path); file.open(QIODevice::ReadOnly) && !ReadFile(file, values)) {
        Log::Warning("[Preferences] {} is damaged; starting with empty preferences", path.toStdString());
        file.remove();
    }
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& dataDir) {
    static const QSettings::Format format = QSettings::registerFormat("json", ReadFile, WriteFile);
    const QString path = QString::fromStdString((dataDir / "preferences.json").string());
    DiscardIfDamaged(path);
    _settings = std::make_unique<QSettings>(path, format);
}

Preferences::~Preferences() = default;

bool Preferences::HasKey(const std::string& key) const {
    return _settings->contains(QString::fromStdString(key));
}

std::optional<std::string> Preferences::GetString(const std::string& key) const {
    const QVariant value = _settings->value(QString::fromStdString(key));
    return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
}

int Preferences::GetInt(const std::string& key, int absent) const {
    bool isNumber = false;
    const int value = _settings->value(QString::fromStdString(key)).toInt(&isNumber);
    return isNumber ? value : absent;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    _settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
}

void Preferences::SetInt(const std::string& key, int value) {
    _settings->setValue(QString::fromStdString(key), value);
}

void Preferences::DeleteKey(const std::string& key) {
    _settings->remove(QString::fromStdString(key));
}

void Preferences::Save() {
    _settings->sync();
    if (_settings->status() != QSettings::NoError) {
        Log::Error("[Preferences] Cannot write {}", _settings->fileName().toStdString());
    }
}

}  // namespace engine
