#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/time/Clock.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Random.h"
#include "support/engine/LogCapture.h"

namespace test {

// The date on which every test starts.
inline constexpr engine::UtcTime kTestDate =
    std::chrono::sys_days(std::chrono::year(2027) / 3 / 14) + std::chrono::hours(9);

// Runs the event loop until the condition holds. Throws if it never does.
void RunEventsUntil(const std::function<bool()>& condition, std::string_view what = "a condition");

// A folder that goes with the test.
class TemporaryFolder {
public:
    std::filesystem::path Path() const { return _folder.path().toStdString(); }

private:
    QTemporaryDir _folder;
};

// The engine without a window, for testing rules.
struct Headless {
    // Until everything that other threads were asked for has been delivered, but for so many held-back answers.
    void Settle(int heldBack = 0) const;
    // Game time, frame by frame.
    void Wait(engine::Seconds time);

    LogCapture log;
    TemporaryFolder folder;
    engine::Clock clock{kTestDate};
    engine::Random random{1};
    engine::Dispatcher dispatcher;
    engine::Lifetime life;
};

}  // namespace test
