#include "core/player/SocialTokenStore.h"

namespace core {
engine::Task<std::optional<std::string>> SocialTokenStore::Read() {
    if (auto token = co_await _storage.Read(AuthTokenKey)) {
        co_return token;
    }
    const auto unprotected = _preferences.GetString(AuthTokenKey);
    if (unprotected) {
        Store(*unprotected);
    }
    co_return unprotected;
}

void SocialTokenStore::Store(const std::string& token) {
    _storage.Write(AuthTokenKey, token);
    RemoveFromPreferences();
}

void SocialTokenStore::Remove() {
    _storage.Remove(AuthTokenKey);
    RemoveFromPreferences();
}

void SocialTokenStore::RemoveFromPreferences() {
    _preferences.DeleteKey(AuthTokenKey);
    _preferences.Save();
}

}  // namespace core
