#pragma once

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/player/AccountKey.h"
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

// The stars are the progress of the account that is in, each account's under its own keys. Earlier versions kept them
// for every account of the device: the account that reads them first takes them as its own, and no other gets them.
class PreferencesMapProgressManager : public IMapProgressManager {
public:
    PreferencesMapProgressManager(engine::Preferences& preferences, std::function<int()> account)
        : _preferences(preferences), _account(std::move(account)) {}

    int LoadLevelStarsCount(int level) const override { return _preferences.GetInt(KeyOf(level)); }
    void SaveLevelStarsCount(int level, int starsCount) override { _preferences.SetInt(KeyOf(level), starsCount); }
    void ClearLevelProgress(int level) override { _preferences.DeleteKey(KeyOf(level)); }

private:
    std::string KeyOf(int level) const {
        const std::string deviceWide = fmt::format("Level.{:03}.StarsCount", level);
        const std::string own = core::AccountKey(_account(), deviceWide);
        if (_preferences.HasKey(deviceWide)) {
            _preferences.SetInt(own, std::max(_preferences.GetInt(own), _preferences.GetInt(deviceWide)));
            _preferences.DeleteKey(deviceWide);
        }
        return own;
    }

    engine::Preferences& _preferences;
    std::function<int()> _account;
};

}  // namespace meta
