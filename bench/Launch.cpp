#include "bench/LaunchedProgram.h"
#include "bench/Parts.h"
#include "bench/SavedGame.h"

namespace bench {
namespace {

constexpr int kRounds = 9;
constexpr int kLevel = 30;

struct LaunchTimes {
    Samples bare;
    Samples firstFrame;
    Samples playable;
};

// In turns, so that whatever else the machine does weighs on both alike.
LaunchTimes TimeLaunches(const SavedGame& saved, int rounds) {
    LaunchTimes times;
    for (int round = 0; round < rounds; ++round) {
        times.bare.push_back(LaunchedProgram("bare-window").WaitForFrame());

        LaunchedProgram game("quillory", {"--data-dir", QString::fromStdString(saved.Path().string())});
        times.firstFrame.push_back(game.WaitForFrame());
        game.WaitForLine("is laid out");
        times.playable.push_back(game.WaitForFrame());
    }
    return times;
}

}  // namespace

void MeasureLaunch() {
    const SavedGame saved(kLevel);
    // The first round fills the caches of files, fonts and shaders.
    TimeLaunches(saved, 1);
    const LaunchTimes times = TimeLaunches(saved, kRounds);

    const double bare = Median(times.bare);
    Note("bare window {:.0f} ms, first frame {:.0f} ms, playable level {:.0f} ms", bare, Median(times.firstFrame),
         Median(times.playable));
    Report("first_frame_ratio", Median(times.firstFrame) / bare, 1.5);
    Report("playable_ratio", Median(times.playable) / bare, 3);
}

}  // namespace bench
