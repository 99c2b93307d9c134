#include "core/player/SocialTokenStore.h"

namespace core {
namespace {

constexpr const char* kTokenKey = "AuthToken";

}  // namespace

engine::Task<std::optional<std::string>> SocialTokenStore::Read() {
    if (auto token = co_await _storage.Read(kTokenKey)) {
        co_return token;
    }
    const auto unprotected = _preferences.GetString(kTokenKey);
    if (unprotected) {
        Store(*unprotected);
    }
    co_return unprotected;
}

void SocialTokenStore::Store(const std::string& token) {
    _storage.Write(kTokenKey, token);
    RemoveFromPreferences();
}

void SocialTokenStore::Remove() {
    _storage.Remove(kTokenKey);
    RemoveFromPreferences();
}

void SocialTokenStore::RemoveFromPreferences() {
    _preferences.DeleteKey(kTokenKey);
    _preferences.Save();
}

}  // namespace core
