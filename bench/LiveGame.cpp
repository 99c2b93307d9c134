/*
 * Runs the real game against a backend in the same process and plays it with synthetic mouse
 * events. Nearly everything rests on WaitUntil, which keeps the main thread's events flowing until
 * a condition holds, and throws after kPatience. FrameMeter counts the frames that the waits go
 * by, and the time spent on looking is kept out of its account.
 */
#include "bench/LiveGame.h"

#include <QTest>

#include <fmt/ranges.h>

#include "app/WindowSize.h"
#include "support/engine/Sight.h"

namespace bench {
namespace {

namespace sight = test::sight;
using engine::Vec2;

constexpr auto kPatience = 60s;
// How often a condition is looked at while nothing else wakes the main thread.
constexpr auto kGlance = 50ms;
constexpr engine::Seconds kLeap = 0.3s;
// In world units for each frame.
constexpr double kAtRest = 0.01;

}  // namespace

// The members' order carries this: the saved files exist before the backend and the game open
// them, and the backend has its ports before the game asks for them. The hook uses _answerDelay
// and _mainThread, which therefore stand before _backend and outlive it.
LiveGame::LiveGame(int level)
    : _saved(level),
      _backend({.dataDir = _saved.Path(), .seed = 1, .hook = [this](const backend::Call& call) { Answer(call); }}),
      _game(_window, {.dataDir = _saved.Path(), .backend = {backend::Server::kHost, _backend.Ports()}, .seed = 1}) {
    _window.resize(app::FirstWindowSize(*_window.screen()));
    _window.show();
    WaitUntil([this] { return CanTap("wheelLetter"); }, "the first level");
    WaitForFrame();
}

LiveGame::~LiveGame() {
    // The game is destroyed before the window that shows it, so the native window is given up
    // first.
    _window.destroy();
}

void LiveGame::Hurry() {
    _hurried = true;
    // frameSwapped comes from the render thread, but _mainThread as the receiver brings the leap
    // to the main thread. The clock isn't pushed on while the dispatcher has something
    // outstanding.
    const auto leap = [] {
        if (engine::Dispatcher::Current().Outstanding() == 0) {
            engine::Clock::Current().Advance(kLeap);
        }
    };
    // Each frame asks for the next, so that the game's pauses are hurried as well.
    QObject::connect(&_window, &QQuickWindow::frameSwapped, &_mainThread, leap);
    QObject::connect(&_window, &QQuickWindow::frameSwapped, &_window, &QQuickWindow::update);
    // Sets the chain of frames going.
    _window.update();
}

void LiveGame::Wait(engine::Seconds time) {
    const engine::Clock& clock = engine::Clock::Current();
    WaitUntil([&, end = clock.UnscaledNow() + time] { return clock.UnscaledNow() >= end; }, "time to pass");
}

void LiveGame::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    const QDeadlineTimer patience(kPatience);
    QTimer glance;
    // The timer has no handler. It only wakes processEvents, which would otherwise sleep until
    // some other event.
    glance.start(kGlance);
    while (!_frames.Aside(condition)) {
        if (patience.hasExpired()) {
            throw std::runtime_error(fmt::format("Waited in vain for {}. The screen reads: {}", what,
                                                 fmt::join(sight::LabelTexts(*_window.contentItem()), " | ")));
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions undone when called in a loop of one's own, so
        // objects given to deleteLater would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void LiveGame::WaitForFrame() {
    _window.update();
    // If 7 frames have begun, the seventh may have taken the scene before the latest change, so
    // this waits until frame 8 is drawn.
    WaitUntil([this, next = _frames.Begun() + 1] { return _frames.Drawn() >= next; }, "a frame");
}

QQuickItem* LiveGame::Find(const std::string& name) const {
    const std::vector<QQuickItem*> items = sight::FindAll(*_window.contentItem(), name);
    return items.empty() ? nullptr : items.back();
}

bool LiveGame::CanTap(const std::string& name) const {
    return sight::FindTappable(*_window.contentItem(), name);
}

// Compares the item's place in successive looks, a frame apart. Places of 1.00, 1.20 and 1.205 end
// it at the third, as 0.005 is below kAtRest.
Vec2 LiveGame::Aim(const std::string& name) {
    std::optional<Vec2> before;
    while (true) {
        Vec2 position;
        WaitUntil(
            [&] {
                const QQuickItem* item = sight::FindTappable(*_window.contentItem(), name);
                // The condition also stores the place, so position belongs to the look that
                // succeeded.
                position = item ? sight::PositionOf(*item) : Vec2();
                return item;
            },
            "a chance to tap " + name);
        if (before && engine::Distance(*before, position) < kAtRest) {
            return position;
        }
        before = position;
        WaitForFrame();
    }
}

void LiveGame::PressAt(Vec2 position) {
    _pointer = position;
    QTest::mousePress(&_window, Qt::LeftButton, {}, sight::ToWindow(_pointer));
}

void LiveGame::MoveTo(Vec2 position) {
    _pointer = position;
    QTest::mouseMove(&_window, sight::ToWindow(_pointer));
}

void LiveGame::GlideTo(Vec2 position, int frames) {
    const Vec2 from = _pointer;
    for (int frame = 1; frame <= frames; ++frame) {
        // Counted before the move, so that the frame waited for begins after it.
        const int begun = _frames.Begun();
        // With 4 frames the stops are 1/4, 1/2, 3/4 and the whole way, so the last lands on the
        // target. Once hurried, the moves follow each other without waiting for frames.
        MoveTo(engine::Lerp(from, position, static_cast<double>(frame) / frames));
        if (!_hurried) {
            _window.update();
            WaitUntil([&] { return _frames.Begun() > begun; }, "a frame");
        }
    }
}

void LiveGame::Release() {
    QTest::mouseRelease(&_window, Qt::LeftButton, {}, sight::ToWindow(_pointer));
}

void LiveGame::Tap(const std::string& name) {
    PressAt(Aim(name));
    Release();
}

void LiveGame::Answer(const backend::Call& call) {
    // book() runs here, at once. Only the reply is held back, so a slow backend has still done its
    // work on time.
    const auto answer = [call, outcome = call.book()] { call.reply(outcome); };
    if (const std::chrono::milliseconds delay = _answerDelay; delay > 0ms) {
        // A timer needs a Qt event loop in its thread, so it is started on the main thread,
        // whichever thread made the call.
        QMetaObject::invokeMethod(&_mainThread, [=, this] { QTimer::singleShot(delay, &_mainThread, answer); });
    } else {
        answer();
    }
}

}  // namespace bench
