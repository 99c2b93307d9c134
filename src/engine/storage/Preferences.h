#pragma once

#include <QString>
#include <QVariantMap>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QObject;

namespace engine {

// The small things that the game remembers on this device. The file is replaced atomically, soon after a change;
// one that is damaged counts as empty. Only this object writes it while it lives.
class Preferences {
public:
    explicit Preferences(const std::filesystem::path& dataDir);
    ~Preferences();

    bool HasKey(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    int GetInt(const std::string& key, int absent = 0) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

    // Writes the file now, and is on disc when it returns.
    void Save();

private:
    void Change();

    QString _path;
    QVariantMap _values;
    bool _unsaved = false;
    bool _saveAsked = false;
    // Takes the save that follows a change away with it.
    std::unique_ptr<QObject> _life;
};

}  // namespace engine
