#pragma once

#include <string>

#include "engine/storage/Preferences.h"

namespace core {

struct PlayerSettingsData {
    bool isOnMusic = false;
    bool isOnSounds = false;

    bool operator==(const PlayerSettingsData&) const = default;
};

// The settings that are kept on the device.
class PlayerStatsModel {
public:
    explicit PlayerStatsModel(engine::Preferences& preferences) : _preferences(preferences) {}

    // True if there were none, or none that can be read. Everything is then switched on.
    bool Load();
    void Save(PlayerSettingsData data);

    PlayerSettingsData& SettingsData() { return _playerSettingsData; }

private:
    static constexpr const char* _prefsUserSettingsKey = "HarnwickUserSettings";

    std::string Key() const;

    engine::Preferences& _preferences;
    PlayerSettingsData _playerSettingsData;
};

}  // namespace core
