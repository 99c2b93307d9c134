#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace platform {

// All empty when the player did not log in.
struct LoginResult {
    // A credential: keep it out of every log.
    std::string accessToken;
    std::string userId;
    std::vector<std::string> permissions;
};

// The kit of a social network. It calls back later, on the main thread, and answers every request once.
class SocialLogin {
public:
    // Gets the network's answer as it stands: a JSON object, or nothing after a failure.
    using RawHandler = std::function<void(const std::string&)>;

    virtual ~SocialLogin() = default;

    // onGameShown gets false when a screen of the kit hides the game, and true when that has gone.
    virtual void Initialize(const engine::LifetimeRef& life, engine::Action onComplete,
                            std::function<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const engine::LifetimeRef& life, const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> onResult) = 0;
    virtual bool IsLoggedIn() const = 0;

    // Reads a path of the network's graph, such as "/me/?fields=email".
    virtual void Query(const engine::LifetimeRef& life, const std::string& path, RawHandler onAnswer) = 0;

    // Lets the player send the message to friends.
    virtual void AppRequest(const engine::LifetimeRef& life, const std::string& message, RawHandler onAnswer) = 0;
};

}  // namespace platform
