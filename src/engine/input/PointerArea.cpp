/*
 * Turns the mouse events of one item into down, drag, up and click. Enter and exit come by another
 * way: Input tests IsReachedAt and calls SetHoldsPointer, so an area can be entered without having
 * been pressed.
 */
#include "engine/input/PointerArea.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

void RaiseAtPointer(Event<PointerEvent>& event) {
    Guarded([&] { event.Raise({Input::Current().PointerPosition()}); });
}

}  // namespace

PointerArea::PointerArea(QQuickItem* parent) : Node(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerArea::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        Q_EMIT interactableChanged();
    }
}

void PointerArea::OnEnter(const LifetimeRef& life, Handler handler) {
    Input::Current().TrackCrossings(*this);
    _onEnter.Subscribe(life, std::move(handler));
}

void PointerArea::OnExit(const LifetimeRef& life, Handler handler) {
    Input::Current().TrackCrossings(*this);
    _onExit.Subscribe(life, std::move(handler));
}

bool PointerArea::contains(const QPointF& point) const {
    if (!_round) {
        return Node::contains(point);
    }
    // Scales the rectangle to run from -1 to 1 on both axes. At 100 by 50, the point (50, 25)
    // becomes (0, 0), inside; the corner (0, 0) becomes (-1, -1), about 1.41 away and outside.
    return std::hypot(2 * point.x() / width() - 1, 2 * point.y() / height() - 1) <= 1;
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (_interactable) {
        _pressed = true;
        Q_EMIT pressedChanged();
        RaiseAtPointer(_onDown);
    }
}

void PointerArea::mouseMoveEvent(QMouseEvent* /*event*/) {
    if (_pressed) {
        RaiseAtPointer(_onDrag);
    }
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    // LetGo raises the up first, so an up handler that switches the area off also prevents the
    // click.
    if (LetGo() && _interactable && contains(event->position())) {
        Guarded([this] { _onClick.Raise(); });
    }
}

bool PointerArea::IsReachedAt(Vec2 world) const {
    return _interactable && IsActive() && isEnabled() && Contains(world);
}

void PointerArea::SetHoldsPointer(bool holds, const PointerEvent& event) {
    if (std::exchange(_holdsPointer, holds) != holds) {
        Guarded([&] { (holds ? _onEnter : _onExit).Raise(event); });
    }
}

bool PointerArea::LetGo() {
    // An ungrab may follow the release; clearing the flag keeps the up to one for each down.
    if (!std::exchange(_pressed, false)) {
        return false;
    }
    Q_EMIT pressedChanged();
    RaiseAtPointer(_onUp);
    return true;
}

}  // namespace engine
