/*
 * Stands in for the push kit by keeping events and tags in memory and logging them. Registration
 * and tag requests are answered later, through a posted call.
 */
#include "platform/simulated/SimulatedPush.h"

#include <QLoggingCategory>

#include "engine/time/Dispatcher.h"

namespace platform {
namespace {

Q_LOGGING_CATEGORY(pushLog, "quillory.push", QtWarningMsg)

}  // namespace

void SimulatedPush::Configure(const std::string& applicationCode, const std::string& /*senderNumber*/) {
    qCInfo(pushLog) << "application" << applicationCode.c_str();
}

void SimulatedPush::RegisterForPushNotifications() {
    engine::Post(Life(), [this] {
        if (script.registrationFails) {
            notifications.registrationFailed.Raise("The push service cannot be reached");
        } else {
            notifications.registered.Raise(kToken);
        }
    });
}

void SimulatedPush::PostEvent(const std::string& name, const PushValues& attributes) {
    _events.Add(name, attributes);
    qCInfo(pushLog) << "event" << name.c_str() << ToJson(attributes).c_str();
}

void SimulatedPush::GetTags(const engine::LifetimeRef& life, std::function<void(const PushValues&)> onTags) {
    // The tags are copied at the time of the call, so a tag set before the answer arrives is not
    // in it. The call uses no member and is tied to the caller's life alone.
    engine::Post(life, [onTags = std::move(onTags), tags = _tags] { onTags(tags); });
}

void SimulatedPush::SetTag(const std::string& name, const PushValue& value) {
    // The new value may be of another type than the old one.
    _tags.insert_or_assign(name, value);
    qCInfo(pushLog) << "tag" << ToJson({{name, value}}).c_str();
}

}  // namespace platform
