#pragma once

#include <string>

#include "core/services/ServiceSettings.h"
#include "platform/Push.h"

namespace core {

// Registers the device for push notifications.
class PushNotificator : public engine::Living {
public:
    PushNotificator(platform::Push& push, const ServiceSettings& settings);

private:
    void OnRegisteredForPushNotifications(const std::string& token);

    platform::Push& _push;
    // Both identify the device: keep them out of every log.
    std::string _tokenString;
    std::string _hwidString;
};

}  // namespace core
