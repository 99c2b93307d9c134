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
    static constexpr const char* UnfinishedKey = "AuthTokenUnfinished";

    // What a run that ended on the way, or a call that never came back, has left undone with the token's account. A
    // new social account must not be entered by its token before the device's guest is merged into it.
    enum class Unfinished {
        Nothing = 0,
        // The login by the token was not answered: whether it opened a new account is unknown.
        Login = 1,
        // A merge was sent, keeping the progress of one side.
        MergeKeepingGuest = 2,
        MergeKeepingSocial = 3,
        // The merge of an account that was new at its login, which keeps the guest's progress.
        MergeIntoNewAccount = 4,
    };

    SocialTokenStore(platform::ProtectedStorage& storage, engine::Preferences& preferences)
        : _storage(storage), _preferences(preferences) {}

    // A token found only in the preferences, where it lies in the clear, is moved out of them.
    engine::Task<std::optional<std::string>> Read();
    void Store(const std::string& token);
    // The token with it.
    void Remove();

    // Written at once, and kept until a merge has been answered or refused, or the token is removed.
    void SetUnfinished(Unfinished step);
    Unfinished GetUnfinished() const;

private:
    void RemoveFromPreferences();

    platform::ProtectedStorage& _storage;
    engine::Preferences& _preferences;
};

}  // namespace core
