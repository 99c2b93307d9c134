#include "core/player/PlayerStatsModel.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSettingsKey = "HarnwickUserSettings_local_settings";
constexpr const char* kMusic = "isOnMusic";
constexpr const char* kSounds = "isOnSounds";

bool IsOn(const Json& settings, const char* name) {
    return settings.contains(name) && settings[name] == true;
}

}  // namespace

bool PlayerStatsModel::Load() {
    const Json stored =
        Json::parse(_preferences.GetString(kSettingsKey).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        Save({.isOnMusic = true, .isOnSounds = true});
        return true;
    }
    _playerSettingsData = {.isOnMusic = IsOn(stored, kMusic), .isOnSounds = IsOn(stored, kSounds)};
    return false;
}

void PlayerStatsModel::Save(PlayerSettingsData data) {
    _playerSettingsData = data;
    _preferences.SetString(kSettingsKey, Json{{kMusic, data.isOnMusic}, {kSounds, data.isOnSounds}}.dump());
}

}  // namespace core
