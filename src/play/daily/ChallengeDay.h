#pragma once

#include <optional>

#include "core/gateway/Client.h"
#include "engine/time/Clock.h"

namespace play {

// The day to which a daily level belongs. The backend counts the day's trophies on its own clock, so the level takes
// its day from there, once, as it starts: the phone's clock may show another date, and a visit may run past midnight.
struct ChallengeDay {
    // Counted from the epoch.
    int day = 0;
    // The backend's clock named it, and is asked again around each charge. Otherwise it is the phone's date.
    bool onBackendClock = false;
    // The phone's date, laid out while the backend's clock was still being read: it is asked around each charge as
    // well, and the day lasts only while it names that very day. Without either, the backend's day is never known.
    bool awaitingBackend = false;

    bool IsCheckedByBackend() const { return onBackendClock || awaitingBackend; }
    // False once the backend's clock has gone past the day, or names another day than the phone's date that awaited
    // it. A reading that names no moment says nothing against it.
    bool LastsAt(std::optional<engine::UtcTime> backendNow) const;
};

// How many days the backend's date ran ahead of the phone's at the last reading of its clock in this run. A daily
// level laid out without the reading takes the phone's date moved by it, so that a screen that gave way to the
// backend's day does not fall back to the phone's when its own reading is slow again.
struct BackendDateGap {
    std::chrono::days days{0};
};

// The backend's moment, read from the hearts' countdown: nothing if the reading fails or names no moment in UTC.
void ReadBackendClock(core::Client& client, core::Hearer life,
                      std::function<void(std::optional<engine::UtcTime>)> onRead);

}  // namespace play
