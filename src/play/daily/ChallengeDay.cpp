/*
 * Compares a level's day with a reading of the backend's clock, and passes a failed reading on as
 * an empty optional, which ends no day.
 */
#include "play/daily/ChallengeDay.h"

#include "core/player/HeartPurchase.h"

namespace play {

bool ChallengeDay::LastsAt(std::optional<engine::UtcTime> backendNow) const {
    if (!IsCheckedByBackend() || !backendNow) {
        return true;
    }
    const auto backendDay = std::chrono::floor<std::chrono::days>(*backendNow).time_since_epoch().count();
    // For day 100, a reading of day 99 ends a day still awaiting the backend, but not one the
    // backend has named; 101 ends both.
    return awaitingBackend ? backendDay == day : backendDay <= day;
}

void ReadBackendClock(core::Client& client, core::Hearer life,
                      std::function<void(std::optional<engine::UtcTime>)> onRead) {
    client.GetGenerateHeartRemainingTime(
        std::move(life),
        [onRead](const balance::ResponseGenerateHeartsRemainingTimeDto& countdown) {
            onRead(core::BackendTime(countdown.responsedate()));
        },
        [onRead] { onRead(std::nullopt); });
}

}  // namespace play
