#pragma once

#include <fmt/format.h>

#include "engine/storage/Preferences.h"

namespace meta {

// Keeps the stars of each level.
class IMapProgressManager {
public:
    virtual ~IMapProgressManager() = default;

    virtual int LoadLevelStarsCount(int level) const = 0;
    virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
    virtual void ClearLevelProgress(int level) = 0;
};

class PreferencesMapProgressManager : public IMapProgressManager {
public:
    explicit PreferencesMapProgressManager(engine::Preferences& preferences) : _preferences(preferences) {}

    int LoadLevelStarsCount(int level) const override { return _preferences.GetInt(KeyOf(level)); }
    void SaveLevelStarsCount(int level, int starsCount) override { _preferences.SetInt(KeyOf(level), starsCount); }
    void ClearLevelProgress(int level) override { _preferences.DeleteKey(KeyOf(level)); }

private:
    static std::string KeyOf(int level) { return fmt::format("Level.{:03}.StarsCount", level); }

    engine::Preferences& _preferences;
};

}  // namespace meta
