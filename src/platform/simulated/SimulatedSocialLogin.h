/*
 * Declares a simulated social network with one fixed user, whose login state is kept in the
 * preferences and whose access token is worked out from the device. The script can make each step
 * fail or replace an answer. Public requests hand over to private coroutines where a sheet must be
 * answered first.
 */
#pragma once

#include <optional>

#include "engine/base/Task.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "platform/SocialLogin.h"

namespace platform {

// A social network with one account for each installation. It remembers between runs that the player logged in.
class SimulatedSocialLogin : public SocialLogin, public engine::Living {
public:
    static constexpr const char* kUserId = "1000001";
    static constexpr const char* kUserName = "Robin Wordsmith";
    static constexpr const char* kEmail = "robin@example.com";

    struct Script {
        // Leaves IsInitialized false, though onComplete is still called.
        bool initializationFails = false;
        // Fails the login even if the player accepts the sheet.
        bool loginFails = false;
        bool invitationFails = false;
        // In place of the installation's own.
        std::optional<std::string> accessToken;
        // In place of the graph's own answer; an empty one is a failure.
        std::optional<std::string> queryAnswer;
    };

    // Both are kept as references and must outlive this object.
    SimulatedSocialLogin(const engine::Device& device, engine::Preferences& preferences)
        : _device(device), _preferences(preferences) {}

    Script script;

    void Initialize(const engine::LifetimeRef& life, engine::Action onComplete,
                    std::function<void(bool)> onGameShown) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { ++_activations; }

    void LogInWithReadPermissions(const engine::LifetimeRef& life, const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> onResult) override;
    bool IsLoggedIn() const override;

    void Query(const engine::LifetimeRef& life, const std::string& path, RawHandler onAnswer) override;
    void AppRequest(const engine::LifetimeRef& life, const std::string& message, RawHandler onAnswer) override;

    // Does not depend on being logged in; LogIn hands it out only after a success.
    std::string AccessToken() const;
    // Changes the stored state directly, with no sheet and no callback.
    void SetLoggedIn(bool loggedIn);
    int Activations() const { return _activations; }

private:
    engine::Task<LoginResult> LogIn(std::vector<std::string> permissions);
    engine::Task<std::string> Invite(std::string message);
    engine::Task<bool> AskOverGame(std::string file, std::string subject, std::string detail);

    const engine::Device& _device;
    engine::Preferences& _preferences;
    // Carries false when the first sheet covers the game and true when the last has gone.
    engine::Event<bool> _onGameShown;
    // Stays false until the posted answer to Initialize has run.
    bool _initialized = false;
    // How many sheets await an answer; AskOverGame raises and lowers it in pairs.
    int _openSheets = 0;
    int _activations = 0;
};

}  // namespace platform
