/*
 * Moves the login token between protected storage and the plain preferences, and keeps beside it a
 * marker of the step left unfinished. Read prefers the protected copy and falls back to the
 * preferences, passing what it finds there through Store.
 */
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
    // Deleted before the call below, whose Save then writes out both deletions together.
    _preferences.DeleteKey(UnfinishedKey);
    RemoveFromPreferences();
}

void SocialTokenStore::SetUnfinished(Unfinished step) {
    if (step == Unfinished::Nothing) {
        // Nothing is kept as a missing key, not as a stored 0.
        _preferences.DeleteKey(UnfinishedKey);
    } else {
        _preferences.SetInt(UnfinishedKey, static_cast<int>(step));
    }
    _preferences.Save();
}

SocialTokenStore::Unfinished SocialTokenStore::GetUnfinished() const {
    // The stored number is checked before the cast, so an unknown one such as 7 becomes Nothing
    // and not an enum value without a name.
    switch (const int step = _preferences.GetInt(UnfinishedKey); step) {
        case static_cast<int>(Unfinished::Login):
        case static_cast<int>(Unfinished::MergeKeepingGuest):
        case static_cast<int>(Unfinished::MergeKeepingSocial):
        case static_cast<int>(Unfinished::MergeIntoNewAccount): return static_cast<Unfinished>(step);
        default: return Unfinished::Nothing;
    }
}

void SocialTokenStore::RemoveFromPreferences() {
    _preferences.DeleteKey(AuthTokenKey);
    _preferences.Save();
}

}  // namespace core
