/*
 * Plays a user against a QQuickWindow that is never put on a display, with game time that moves
 * only when Frame is called. Wait and WaitUntil repeat Frame, which moves the clock, the subclass
 * and the animations in turn and then calls Settle to let pending work finish. A tap by name
 * passes through TapWhenReady and WaitUntil to TapAt, and so to real mouse events at a window
 * pixel. Questions about the screen go to the sight functions, starting from the window's content
 * item.
 */
#include "support/engine/ScreenDriver.h"

#include <QAnimationDriver>
#include <QTest>
#include <QVariantAnimation>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "support/engine/Sight.h"

namespace test {
namespace {

using engine::Clock;
using engine::Vec2;
using sight::LabelTexts;
using sight::ToWindow;

constexpr int kFrameMilliseconds = 17;
// Qt counts wheel turns in eighths of a degree, and a common mouse wheel clicks every 15 degrees:
// 15 * 8 = 120.
constexpr int kWheelNotch = 120;
// An item that moves less than this in a frame, in world units, is at rest.
constexpr double kAtRest = 0.01;

}  // namespace

// Steps QML's animations together with the game's clock.
class ScreenDriver::AnimationTime : public QAnimationDriver {
public:
    AnimationTime() {
        // Once installed, this driver decides when animations move on, so they stand still between
        // calls of Step.
        install();
        _keepAwake.setEndValue(1);
        _keepAwake.setStartValue(0);
        // Endless, since a single run would be over after Qt's default 250 ms.
        _keepAwake.setLoopCount(-1);
        _keepAwake.start();
    }

    void Step() {
        // The time goes up first because advance() makes Qt read elapsed().
        _elapsed += Clock::kStep;
        advance();
    }

    // Rounds the running total and not the single step, so the error stays within half a
    // millisecond however many frames have passed.
    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(_elapsed).count(); }

private:
    // When nothing but pauses is running, Qt would sleep through them in real time.
    QVariantAnimation _keepAwake;
    engine::Seconds _elapsed{};
};

// The animation driver is declared before the render control and the window, so it is in place
// before they are built and outlives them.
ScreenDriver::ScreenDriver(QSize size) : _animationTime(std::make_unique<AnimationTime>()) {
    const auto noteRedraw = [this] { _needsRedraw = true; };
    QObject::connect(&_renderControl, &QQuickRenderControl::sceneChanged, &_window, noteRedraw);
    QObject::connect(&_renderControl, &QQuickRenderControl::renderRequested, &_window, noteRedraw);
    Resize(size);
    // No window system announces the focus to this window, so the event is sent by hand to let its
    // items receive keys.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&_window, &focus);
}

// Reports with ADD_FAILURE because an exception leaving a destructor would end the program. The
// members of a derived driver are already destroyed here, so problems logged while they went count
// as well.
ScreenDriver::~ScreenDriver() {
    for (const std::string& line : _log.Problems()) {
        if (std::ranges::none_of(_tolerated, [&](const auto& text) { return line.find(text) != std::string::npos; })) {
            ADD_FAILURE() << "In the log: " << line;
        }
    }
}

void ScreenDriver::Wait(engine::Seconds time) {
    Settle();
    // Rounds to the nearest frame, so a time under half a step only settles.
    for (auto frames = std::lround(time / Clock::kStep); frames > 0; --frames) {
        Frame();
    }
}

void ScreenDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, engine::Seconds limit) {
    Settle();
    // The condition is tested once before each frame and once after the last: a limit of three
    // steps gives up to four tests and three frames. If it holds at the start, no time passes.
    // TapWhenReady relies on there being one test per frame.
    for (auto frames = std::lround(limit / Clock::kStep); !condition(); --frames) {
        if (frames <= 0) {
            Fail(fmt::format("Waited in vain for {}", what));
        }
        Frame();
    }
}

void ScreenDriver::WaitFor(const std::string& name) {
    WaitUntil([&] { return IsShown(name); }, name);
}

void ScreenDriver::WaitUntilGone(const std::string& name) {
    WaitUntil([&] { return !IsShown(name); }, name + " to go");
}

// Runs events until no more work is outstanding than HeldBack admits. With three calls outstanding
// and two held on purpose, it waits for one; waiting for zero would never end.
void ScreenDriver::Settle() {
    RunEventsUntil(
        [this] {
            // A QQuickRenderControl leaves polishing to its owner, and layouts get their final
            // positions there. It is repeated on each check because arriving answers may change
            // the items.
            _renderControl.polishItems();
            return engine::Dispatcher::Current().Outstanding() <= HeldBack();
        },
        "loads and answers");
}

void ScreenDriver::Tap(const std::string& name) {
    TapWhenReady([&] { return sight::FindTappable(*_window.contentItem(), name); }, name);
}

void ScreenDriver::Tap(QQuickItem& item) {
    // The item may be destroyed while frames pass. The QPointer then turns null, which counts as
    // not ready, and the wait runs into its limit.
    TapWhenReady([kept = QPointer(&item)] { return kept && CanTap(*kept) ? kept.data() : nullptr; },
                 item.metaObject()->className());
}

bool ScreenDriver::CanTap(const std::string& name) const {
    return sight::FindTappable(*_window.contentItem(), name);
}

bool ScreenDriver::CanTap(QQuickItem& item) {
    return sight::CanTap(item);
}

void ScreenDriver::TapAt(Vec2 position) {
    PressAt(position);
    Release();
}

void ScreenDriver::PressAt(Vec2 position) {
    _pointer = ToWindow(position);
    // Hands over the game time since the last pointer event and starts the count again, so that Qt
    // sees gestures at the game's pace and not at the speed of the test.
    QTest::mousePress(&_window, Qt::LeftButton, {}, _pointer, std::exchange(_pointerDelay, 0));
    Settle();
}

void ScreenDriver::MoveTo(Vec2 position) {
    _pointer = ToWindow(position);
    QTest::mouseMove(&_window, _pointer, std::exchange(_pointerDelay, 0));
    Settle();
}

void ScreenDriver::Release() {
    // Lifts where the last press or move left the pointer.
    QTest::mouseRelease(&_window, Qt::LeftButton, {}, _pointer, std::exchange(_pointerDelay, 0));
    Settle();
}

void ScreenDriver::Drag(Vec2 from, Vec2 to, engine::Seconds duration) {
    PressAt(from);
    // At least one frame, so even a duration of zero moves the pointer to the end. With four
    // frames it stands at 1/4, 1/2, 3/4 and the full way, and is lifted with no time passing after
    // the last move.
    const long frames = std::max(1L, std::lround(duration / Clock::kStep));
    for (long frame = 1; frame <= frames; ++frame) {
        Frame();
        MoveTo(engine::Lerp(from, to, static_cast<double>(frame) / static_cast<double>(frames)));
    }
    Release();
}

void ScreenDriver::TurnWheel(Vec2 position, int notches) {
    const QPoint point = ToWindow(position);
    QWheelEvent event(point, point, {}, {0, notches * kWheelNotch}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&_window, &event);
    Settle();
}

void ScreenDriver::PressKey(Qt::Key key) {
    QTest::keyClick(&_window, key);
    Settle();
}

void ScreenDriver::Type(const std::string& field, const std::string& text) {
    Tap(field);
    ReplaceText(text);
}

// Selects all and deletes, then types one character at a time. An empty text just clears the
// field.
void ScreenDriver::ReplaceText(const std::string& text) {
    QTest::keyClick(&_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&_window, Qt::Key_Backspace);
    for (const QChar symbol : QString::fromStdString(text)) {
        // The character travels as the event's text, so it needs no key code of its own.
        QTest::sendKeyEvent(QTest::Click, &_window, Qt::Key_unknown, QString(symbol), {});
    }
    Settle();
}

std::string ScreenDriver::Text(const std::string& name) const {
    QQuickItem& item = Topmost(name);
    if (const auto* field = qobject_cast<engine::TextField*>(&item)) {
        return field->Text();
    }
    return fmt::to_string(fmt::join(LabelTexts(item), " "));
}

bool ScreenDriver::Sees(const std::string& name) const {
    const std::vector<QQuickItem*> seen = sight::Seen(*_window.contentItem());
    // Compares pointers, so one uncovered item among several of that name is enough.
    return std::ranges::any_of(FindAll(name), [&seen](QQuickItem* item) { return std::ranges::count(seen, item) > 0; });
}

std::vector<std::string> ScreenDriver::SeenTexts(const std::string& name) const {
    const std::vector<QQuickItem*> seen = sight::Seen(*_window.contentItem());
    std::vector<std::string> texts;
    // Texts are grouped by the item found. A label inside two nested items of that name is listed
    // for both.
    for (QQuickItem* outer : FindAll(name)) {
        for (QQuickItem* item : seen) {
            const auto* label = qobject_cast<engine::Label*>(item);
            if (label && !label->Text().empty() && (item == outer || outer->isAncestorOf(item))) {
                texts.push_back(label->Text());
            }
        }
    }
    return texts;
}

bool ScreenDriver::Shows(const std::string& text) const {
    // The text must lie within a single label. Labels under a backdrop count too, unlike in
    // SeenTexts.
    return std::ranges::any_of(LabelTexts(*_window.contentItem()),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

Vec2 ScreenDriver::PositionOf(const QQuickItem& item) {
    return sight::PositionOf(item);
}

std::vector<QQuickItem*> ScreenDriver::FindAll(const std::string& name) const {
    return sight::FindAll(*_window.contentItem(), name);
}

std::vector<QQuickItem*> ScreenDriver::ShownItems() const {
    return sight::Shown(*_window.contentItem());
}

void ScreenDriver::Resize(QSize size) {
    _window.resize(size);
    // Sized directly, so that the content item has its new size at once, without a resize event.
    _window.contentItem()->setSize(size);
}

QImage ScreenDriver::Screenshot() {
    Settle();
    QImage image = _window.grabWindow();
    // Cleared after the grab, so that requests raised by settling or drawing do not count as new
    // ones.
    _needsRedraw = false;
    return image;
}

// The order matters: OnFrame reads the clock that has just moved, and Settle comes last so that
// work started by this frame is finished within it.
void ScreenDriver::Frame() {
    Clock::Current().Advance(Clock::kStep);
    OnFrame();
    _animationTime->Step();
    _pointerDelay += kFrameMilliseconds;
    Settle();
}

QQuickItem& ScreenDriver::Topmost(const std::string& name) const {
    const std::vector<QQuickItem*> items = FindAll(name);
    if (items.empty()) {
        Fail(name + " is not on the screen");
    }
    return *items.back();
}

// The position found by one test is kept for the next, so a tap needs two finds in a row less than
// kAtRest apart, and at least one frame between them. A centre going from 5.00 to 5.005 is at
// rest; one going to 5.02 is not. If the item is missing once, the comparison starts afresh.
void ScreenDriver::TapWhenReady(const std::function<QQuickItem*()>& find, const std::string& name) {
    std::optional<Vec2> position;
    WaitUntil(
        [&] {
            const QQuickItem* item = find();
            const auto previous = std::exchange(position, item ? std::optional(PositionOf(*item)) : std::nullopt);
            return previous && position && engine::Distance(*previous, *position) < kAtRest;
        },
        "a chance to tap " + name);
    // Always set here, as WaitUntil returns only once the condition has held and throws otherwise.
    TapAt(*position);
}

// Adds the label texts to the reason, so that a failed wait shows where the game was stuck.
void ScreenDriver::Fail(const std::string& reason) const {
    throw std::runtime_error(
        fmt::format("{}. The screen reads: {}", reason, fmt::join(LabelTexts(*_window.contentItem()), " | ")));
}

}  // namespace test
