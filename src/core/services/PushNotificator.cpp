/*
 * Configures the push service, subscribes to four of its signals and then asks it to register the
 * device. A successful registration comes back through the registered signal, whose handler keeps
 * the token and the hardware id, asks for the tags and looks at the notification status. The other
 * three signals end in the log.
 */
#include "core/services/PushNotificator.h"

#include "engine/base/Log.h"

namespace core {
namespace {

using engine::Log;

void OnFailedToRegisteredForPushNotifications(const std::string& error) {
    Log::Info("Error ocurred while registering to push notifications: \n{}", error);
}

void OnPushNotificationsReceived(const std::string& payload) {
    Log::Info("Received push notificaiton: \n{}", payload);
}

void InstanceOnOnFailedSetCommunicationEnable(const std::string& error) {
    Log::Info("InstanceOnOnFailedSetCommunicationEnable ->{}", error);
}

}  // namespace

PushNotificator::PushNotificator(platform::Push& push, const ServiceSettings& settings) : _push(push) {
    _push.Configure(settings.pushApplicationCode, settings.pushSenderNumber);
    const auto& on = _push.On();
    on.registered.Subscribe(Life(), [this](const std::string& token) { OnRegisteredForPushNotifications(token); });
    on.registrationFailed.Subscribe(Life(), &OnFailedToRegisteredForPushNotifications);
    on.received.Subscribe(Life(), &OnPushNotificationsReceived);
    on.enablingCommunicationFailed.Subscribe(Life(), &InstanceOnOnFailedSetCommunicationEnable);
    // Comes last, so that the handlers are in place before an answer can arrive.
    _push.RegisterForPushNotifications();
}

void PushNotificator::OnRegisteredForPushNotifications(const std::string& token) {
    _tokenString = token;
    _hwidString = _push.HardwareId();
    _push.GetTags(Life(), [](const platform::PushValues& tags) { Log::Info("Tags: {}", platform::ToJson(tags)); });
    // Tests whether there is a status at all, not whether it is enabled: a disabled one is logged
    // too, and the event is posted only when there is none.
    if (const auto status = _push.RemoteNotificationStatus()) {
        Log::Info("Notification status enabled: {}", engine::BoolText(status->enabled));
    } else {
        _push.PostEvent("inlineInApp", {{"identifier", "enable_push_notifications"}});
    }
}

}  // namespace core
