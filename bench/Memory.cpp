/*
 * Sets the peak memory of a bare window against that of the game, which is played in this very
 * process, and compares the game's memory around an early and a late level. The levels must be
 * visited in rising order, because play only goes forward.
 */
#include <QCoreApplication>

#include "bench/LaunchedProgram.h"
#include "bench/Moves.h"
#include "bench/Parts.h"
#include "core/player/PlayerController.h"

namespace bench {
namespace {

constexpr int kBareWindows = 5;
constexpr int kEarlyLevel = 20;
constexpr int kLateLevel = 200;
// A level's memory is the median of so many levels on either side, since each has a grid and a city of its own.
constexpr int kNeighbours = 2;

double BarePeak() {
    Samples peaks;
    for (int round = 0; round < kBareWindows; ++round) {
        LaunchedProgram window("bare-window");
        // Read only after a frame, when the window has allocated what drawing takes.
        window.WaitForFrame();
        peaks.push_back(window.GetMemory().peak);
    }
    return Median(peaks);
}

Memory OwnMemory() {
    return MemoryOf(QCoreApplication::applicationPid());
}

double MemoryAround(LiveGame& game, int level) {
    const auto& player = game.Service<core::PlayerController>();
    Samples resident;
    // For level 20 this plays until the map level is 22 and keeps the readings from 18 to 22. A
    // game that is already there gives no reading, and Median throws.
    while (player.GetMapLevel() < level + kNeighbours) {
        PlayLevel(game);
        if (player.GetMapLevel() >= level - kNeighbours) {
            resident.push_back(OwnMemory().now);
        }
    }
    return Median(resident);
}

}  // namespace

void MeasureMemory() {
    const double bare = BarePeak();

    LiveGame game(SavedGame::kFirstFreeLevel);
    const double atStart = OwnMemory().now;
    game.Hurry();
    const double early = MemoryAround(game, kEarlyLevel);
    const double late = MemoryAround(game, kLateLevel);
    GoToMap(game);
    ScrollThroughMap(game);
    // The system keeps the highest mark of the process's whole life, so it is read last, after the
    // map.
    const double peak = OwnMemory().peak;

    Note("bare window {:.0f} MB; the game {:.0f} at its start, {:.0f} at level {}, {:.0f} at level {}, {:.0f} at most",
         bare, atStart, early, kEarlyLevel, late, kLateLevel, peak);
    Report("extra_memory_mb", peak - bare, 100);
    // From 200 MB to 210 MB is (1.05 - 1) * 100 = 5 percent.
    Report("growth_percent", (late / early - 1) * 100, 5);
}

}  // namespace bench
