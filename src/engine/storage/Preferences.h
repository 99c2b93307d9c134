#pragma once

#include <QString>
#include <QThreadPool>
#include <QVariantMap>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QObject;

namespace engine {

// The small things that the game remembers on this device. The file is replaced atomically, soon after a change and
// off the main thread, or at once when asked; one that is damaged counts as empty. Only this object writes it while it
// lives.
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
    struct Disc;

    void Change();
    // Hands the present state to the writer, which replaces the file on its own thread.
    void SaveSoon();

    QVariantMap _values;
    bool _unsaved = false;
    bool _saveAsked = false;
    std::shared_ptr<Disc> _disc;
    // One thread, so that the states reach the file in the order in which they were handed over.
    QThreadPool _writer;
    // Takes the save that follows a change away with it.
    std::unique_ptr<QObject> _life;
};

}  // namespace engine
