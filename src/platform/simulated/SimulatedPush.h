/*
 * Declares a push kit that reaches no network: its token and hardware id are fixed, and the script
 * sets how registration and the status query turn out. What the game sends can be read back
 * through Events and Tags.
 */
#pragma once

#include "platform/Push.h"
#include "platform/simulated/EventRecord.h"

namespace platform {

// Writes the events and tags to the log category "quillory.push".
class SimulatedPush : public Push, public engine::Living {
public:
    static constexpr const char* kToken = "simulated-push-token";
    static constexpr const char* kHardwareId = "simulated-hardware-id";

    struct Script {
        bool registrationFails = false;
        // Emptied, it makes RemoteNotificationStatus report no status at all, which differs from a
        // status with enabled set to false.
        std::optional<NotificationStatus> status = NotificationStatus{.enabled = true};
    };

    Script script;
    Notifications notifications;

    const Notifications& On() const override { return notifications; }
    void Configure(const std::string& applicationCode, const std::string& senderNumber) override;
    void RegisterForPushNotifications() override;
    std::string HardwareId() const override { return kHardwareId; }
    std::optional<NotificationStatus> RemoteNotificationStatus() const override { return script.status; }

    void PostEvent(const std::string& name, const PushValues& attributes) override;
    // Both tag setters meet in SetTag, where the value becomes a PushValue that remembers its
    // type.
    void SetIntTag(const std::string& name, int value) override { SetTag(name, value); }
    void SetStringTag(const std::string& name, const std::string& value) override { SetTag(name, value); }
    void GetTags(const engine::LifetimeRef& life, std::function<void(const PushValues&)> onTags) override;

    // Not const, so that a caller can also clear the record.
    EventRecord<PushValues>& Events() { return _events; }
    const PushValues& Tags() const { return _tags; }

private:
    void SetTag(const std::string& name, const PushValue& value);

    EventRecord<PushValues> _events;
    // Holds the last value for each name, unlike the events, which keep their repeats.
    PushValues _tags;
};

}  // namespace platform
