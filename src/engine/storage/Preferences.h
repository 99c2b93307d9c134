#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace engine {

// The small things that the game remembers on this device. The file is replaced atomically, soon after a change;
// one that is damaged counts as empty.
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

    // Writes the file now.
    void Save();

private:
    std::unique_ptr<QSettings> _settings;
};

}  // namespace engine
