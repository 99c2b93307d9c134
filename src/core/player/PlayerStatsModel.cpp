/*
 * Keeps the music and sound switches as a small JSON object in the preferences, with a copy in
 * memory that Load and Save bring up to date.
 */
#include "core/player/PlayerStatsModel.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kMusic = "isOnMusic";
constexpr const char* kSounds = "isOnSounds";

bool IsOn(const Json& settings, const char* name) {
    // The lookup must come second, since a const JSON object may not be indexed by a missing name.
    // Only a JSON true counts: 1 or "true" reads as off.
    return settings.contains(name) && settings[name] == true;
}

}  // namespace

std::string PlayerStatsModel::Key() const {
    return std::string(_prefsUserSettingsKey) + "_local_settings";
}

bool PlayerStatsModel::Load() {
    // Without exceptions, malformed text gives a discarded value, which fails the object test
    // below.
    const Json stored = Json::parse(_preferences.GetString(Key()).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        Save({.isOnMusic = true, .isOnSounds = true});
        return true;
    }
    _playerSettingsData = {.isOnMusic = IsOn(stored, kMusic), .isOnSounds = IsOn(stored, kSounds)};
    return false;
}

void PlayerStatsModel::Save(PlayerSettingsData data) {
    _playerSettingsData = data;
    _preferences.SetString(Key(), Json{{kMusic, data.isOnMusic}, {kSounds, data.isOnSounds}}.dump());
}

}  // namespace core
