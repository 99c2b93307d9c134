#include "bench/Moves.h"
#include "bench/Parts.h"
#include "play/wheel/DrawLine.h"
#include "support/engine/Sight.h"

namespace bench {
namespace {

using engine::Vec2;

// Near the end of a country, so that the wins include a gift and a flight.
constexpr int kFirstLevel = 59;
constexpr int kLevels = 3;
constexpr int kSceneChanges = 9;
constexpr int kPointerMoves = 25;
constexpr auto kSlowAnswer = 2s;
constexpr auto kIdleTime = 5s;
// For a screen's entrance to end.
constexpr auto kSettlingTime = 3s;

void NoteFrames(std::string_view what, const Samples& work) {
    Note("{}: {} frames, median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.1f} ms", what, work.size(),
         Median(work), Percentile(work, 99), Percentile(work, 100));
}

// The change from the level to the map is a figure of its own, and is left out.
Samples FrameWork(LiveGame& game) {
    WaitForWheel(game);
    game.Frames().TakeWork();
    for (int level = 0; level < kLevels; ++level) {
        PlayLevel(game);
    }
    Samples work = game.Frames().TakeWork();
    NoteFrames("swipes and wins", work);

    GoToMap(game);
    game.WaitForFrame();
    game.Frames().TakeWork();
    ScrollThroughMap(game);
    const Samples scrolling = game.Frames().TakeWork();
    NoteFrames("map scrolling", scrolling);

    work.insert(work.end(), scrolling.begin(), scrolling.end());
    return work;
}

// From the finger's lifting to the frame that shows the other scene ready for it.
double TimeChange(LiveGame& game, const std::string& button, const std::function<bool()>& isReady) {
    game.Wait(0.5s);
    game.PressAt(game.Aim(button));
    const Stopwatch stopwatch;
    game.Release();
    game.WaitUntil(isReady, "the scene after " + button);
    game.WaitForFrame();
    return stopwatch.Milliseconds();
}

double SceneChange(LiveGame& game) {
    const std::string level = NextLevelButton(game);
    Samples toMap;
    Samples toLevel;
    for (int round = 0; round < kSceneChanges; ++round) {
        toMap.push_back(TimeChange(game, "backToMap", [&] { return game.CanTap(level); }));
        toLevel.push_back(TimeChange(game, level, [&] { return game.CanTap("wheelLetter"); }));
    }
    Note("map to level {:.0f} ms, level to map {:.0f} ms; the first time {:.0f} and {:.0f} ms", Median(toLevel),
         Median(toMap), toLevel.front(), toMap.front());
    return std::max(Median(toLevel), Median(toMap));
}

// How many frames begin after the move, up to the first in which the line ends under the finger.
int FramesUntilLineAt(LiveGame& game, const engine::Polyline& line, Vec2 finger) {
    const QPoint pixel = test::sight::ToWindow(finger);
    int frames = 0;
    bool arrived = false;
    const auto look = [&] {
        if (!arrived) {
            ++frames;
            arrived = line.isVisible() && !line.Points().empty() &&
                      test::sight::ToWindow(line.ToWorld(line.Points().back())) == pixel;
        }
    };
    const QObject looking;
    QObject::connect(&game.Window(), &QQuickWindow::beforeSynchronizing, &looking, look, Qt::DirectConnection);
    game.MoveTo(finger);
    game.WaitUntil([&] { return arrived; }, "the line");
    return frames;
}

// Straight after a word, whose answer may still be under way.
double SwipeLag(LiveGame& game) {
    constexpr double kCircle = 0.2;
    SwipeNextWord(game);
    game.PressAt(game.Aim("wheelLetter"));
    const auto& line = dynamic_cast<const engine::Polyline&>(*game.Find("swipeEnd"));
    Samples lags;
    for (int move = 0; move < kPointerMoves; ++move) {
        const Vec2 finger = line.WorldPosition() + Vec2{std::cos(move), std::sin(move)} * kCircle;
        lags.push_back(FramesUntilLineAt(game, line, finger));
    }
    game.Release();
    return Median(lags);
}

}  // namespace

void MeasurePlay() {
    {
        LiveGame game(kFirstLevel);
        const Samples work = FrameWork(game);
        Report("frame_p99_ms", Percentile(work, 99), 4);
        Report("frame_max_ms", Percentile(work, 100), 16);
    }
    LiveGame game(kFirstLevel);
    Report("scene_change_ms", SceneChange(game), 100);

    const double quick = SwipeLag(game);
    game.DelayAnswers(kSlowAnswer);
    const double slow = SwipeLag(game);
    Note("the line follows in {} frames, and in {} with a slow backend", quick, slow);
    Report("swipe_lag_frames", std::max(quick, slow), 1);
}

// A word has been found, so whatever a swipe sets going must have stopped again. The hearts are full, so their clock
// stands.
void MeasureIdle() {
    LiveGame game(kFirstLevel);
    SwipeNextWord(game);
    game.Wait(kSettlingTime);
    const int before = game.Frames().Begun();
    game.Wait(kIdleTime);
    Report("idle_frames", game.Frames().Begun() - before, 0);
}

}  // namespace bench
