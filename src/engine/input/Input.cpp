/*
 * Filters the window's events and turns mouse and touch into one pointer with a position and a
 * held flag. Points pass through HandlePoint to Press, MoveTo and Release, which bring the tracked
 * areas up to date and then raise the pointer event; keys go through HandleKey. The filter returns
 * false, so Qt still delivers the events to the items.
 */
#include "engine/input/Input.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "engine/base/Log.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// The way between two pointer samples is walked in steps this long, so that a fast swipe skips nothing.
constexpr double kCrossingStep = 8 / Node::kCanvasUnitsPerWorldUnit;

Vec2 WorldPositionOf(const QEventPoint& point) {
    return Stage::Current().WindowToWorld(point.scenePosition());
}

// A touch that no item takes comes again as a mouse event; it must not count twice.
bool IsFromMouse(const QMouseEvent& event) {
    return event.deviceType() != QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

Input::Input(QQuickWindow& window) {
    window.installEventFilter(this);
}

void Input::OnBack(const LifetimeRef& life, Node& listener, Action action) {
    if (life.Alive()) {
        const auto entry = _backListeners.insert(_backListeners.end(), {&listener, std::move(action), {}});
        // A list iterator stays valid while other entries come and go, so the callback erases just
        // its own entry.
        entry->onEnd = life.OnEnd([this, entry] { _backListeners.erase(entry); });
    }
}

void Input::TrackCrossings(PointerArea& area) {
    if (std::ranges::count(TrackedAreas(), &area, &QPointer<PointerArea>::data) == 0) {
        _trackedAreas.emplace_back(&area);
    }
}

bool Input::eventFilter(QObject* /*watched*/, QEvent* event) {
    Guarded([&] { Handle(*event); });
    return false;
}

void Input::Handle(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            if (IsFromMouse(mouse) && event.type() == QEvent::MouseMove) {
                MoveTo(WorldPositionOf(mouse.points().first()));
            } else if (IsFromMouse(mouse) && mouse.button() == Qt::LeftButton) {
                HandlePoint(mouse.points().first());
            }
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            for (const QEventPoint& point : static_cast<const QTouchEvent&>(event).points()) {
                // A finger is taken up only while nothing is held: if 1 and then 2 go down in one
                // event, 1 sets the held flag through HandlePoint and 2 is passed over.
                if (!_held && point.state() == QEventPoint::Pressed) {
                    _finger = point.id();
                }
                if (point.id() == _finger) {
                    HandlePoint(point);
                }
            }
            break;
        case QEvent::TouchCancel: Release(); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: HandleKey(static_cast<const QKeyEvent&>(event)); break;
        default: break;
    }
}

void Input::HandlePoint(const QEventPoint& point) {
    if (point.state() == QEventPoint::Pressed) {
        Press(WorldPositionOf(point));
        return;
    }
    MoveTo(WorldPositionOf(point));
    if (point.state() == QEventPoint::Released) {
        Release();
    }
}

void Input::HandleKey(const QKeyEvent& key) {
    if (key.isAutoRepeat()) {
        return;
    }
    if (key.type() == QEvent::KeyPress) {
        _onKey.Raise(static_cast<Qt::Key>(key.key()));
    } else if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) {
        const BackListener* topmost = nullptr;
        for (const BackListener& listener : _backListeners) {
            // Equal drawing order counts as not above, so of two listeners on one node the later
            // one wins.
            if (listener.node && listener.node->IsActive() &&
                (!topmost || !IsDrawnAbove(*topmost->node, *listener.node))) {
                topmost = &listener;
            }
        }
        Invoke(topmost ? topmost->action : Action());
    }
}

void Input::Press(Vec2 position) {
    _position = position;
    _held = true;
    for (PointerArea* area : TrackedAreas()) {
        // Set directly, without OnEnter: an area already under the pointer at the down hears
        // nothing until the pointer leaves it or is released.
        area->_holdsPointer = area->IsReachedAt(position);
    }
    _onPointerDown.Raise({position});
}

void Input::MoveTo(Vec2 position) {
    const Vec2 from = std::exchange(_position, position);
    if (from == position) {
        return;
    }
    // At 192 canvas units to a world unit, a move of 0.1 is 19.2 long, or 2.4 steps of 8, so it
    // takes 3 samples, the last at its end. A pointer that is not held takes none.
    const int steps = _held ? static_cast<int>(std::ceil(Distance(from, position) / kCrossingStep)) : 0;
    // A copy, since an enter or exit handler may track another area during the walk.
    const auto areas = TrackedAreas();
    for (int step = 1; step <= steps; ++step) {
        const Vec2 sample = Lerp(from, position, static_cast<double>(step) / steps);
        for (PointerArea* area : areas) {
            area->SetHoldsPointer(area->IsReachedAt(sample), {sample});
        }
    }
    _onPointerMove.Raise({position});
}

void Input::Release() {
    // Cleared before the handlers run, so they see the pointer as free, and a repeated release
    // does nothing.
    if (!std::exchange(_held, false)) {
        return;
    }
    for (PointerArea* area : TrackedAreas()) {
        area->SetHoldsPointer(false, {_position});
    }
    _onPointerUp.Raise({_position});
}

std::vector<QPointer<PointerArea>> Input::TrackedAreas() {
    // Deleted areas leave null pointers behind, which callers must not meet.
    std::erase(_trackedAreas, nullptr);
    return _trackedAreas;
}

}  // namespace engine
