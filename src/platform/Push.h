#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Event.h"

namespace platform {

using PushValue = std::variant<int, float, std::string>;
using PushValues = std::map<std::string, PushValue>;

// The values as a JSON object.
std::string ToJson(const PushValues& values);

struct NotificationStatus {
    bool enabled = false;
};

// The push-notification kit, whose campaigns pick players by events and tags. It calls back on the main thread.
class Push {
public:
    struct Notifications {
        // With the push token.
        engine::Event<std::string> registered;
        // With the payload.
        engine::Event<std::string> received;
        // With the error's text.
        engine::Event<std::string> registrationFailed;
        engine::Event<std::string> enablingCommunicationFailed;
    };

    virtual ~Push() = default;

    virtual const Notifications& On() const = 0;
    virtual void Configure(const std::string& applicationCode, const std::string& senderNumber) = 0;
    virtual void RegisterForPushNotifications() = 0;
    virtual std::string HardwareId() const = 0;
    virtual std::optional<NotificationStatus> RemoteNotificationStatus() const = 0;

    virtual void PostEvent(const std::string& name, const PushValues& attributes) = 0;
    virtual void SetIntTag(const std::string& name, int value) = 0;
    virtual void SetStringTag(const std::string& name, const std::string& value) = 0;
    virtual void GetTags(const engine::LifetimeRef& life, std::function<void(const PushValues&)> onTags) = 0;
};

}  // namespace platform
