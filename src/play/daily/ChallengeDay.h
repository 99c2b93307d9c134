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
    // The backend's clock named it, and is asked again around each charge. Otherwise it is the phone's date, and the
    // backend's is never known.
    bool onBackendClock = false;

    // False once the backend's clock has gone past the day. A reading that names no moment says nothing against it.
    bool LastsAt(std::optional<engine::UtcTime> backendNow) const;
};

// The backend's moment, read from the hearts' countdown: nothing if the reading fails or names no moment in UTC.
void ReadBackendClock(core::Client& client, core::Hearer life,
                      std::function<void(std::optional<engine::UtcTime>)> onRead);

}  // namespace play
