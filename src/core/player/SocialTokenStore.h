#pragma once

#include <optional>
#include <string>

#include "engine/base/Task.h"
#include "engine/storage/Preferences.h"
#include "platform/ProtectedStorage.h"

namespace core {

// Keeps the social login's token from one run to the next, in the device's protected storage.
class SocialTokenStore : public engine::Living {
public:
    static constexpr const char* AuthTokenKey = "AuthToken";

    SocialTokenStore(platform::ProtectedStorage& storage, engine::Preferences& preferences)
        : _storage(storage), _preferences(preferences) {}

    // A token found only in the preferences, where it lies in the clear, is moved out of them.
    engine::Task<std::optional<std::string>> Read();
    void Store(const std::string& token);
    void Remove();

private:
    void RemoveFromPreferences();

    platform::ProtectedStorage& _storage;
    engine::Preferences& _preferences;
};

}  // namespace core
