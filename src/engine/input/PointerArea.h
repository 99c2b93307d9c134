#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

// Takes the pointer where it lies on top. It draws nothing itself.
class PointerArea : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    // Whether it is the ellipse within its rectangle.
    Q_PROPERTY(bool round MEMBER _round)

public:
    using Handler = Event<PointerEvent>::Handler;

    explicit PointerArea(QQuickItem* parent = nullptr);

    bool IsPressed() const { return _pressed; }

    // One that is not interactable still swallows the taps on it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnDown(const LifetimeRef& life, Handler handler) const { _onDown.Subscribe(life, std::move(handler)); }
    void OnDrag(const LifetimeRef& life, Handler handler) const { _onDrag.Subscribe(life, std::move(handler)); }
    // Follows every down, wherever the pointer is released and also if it is taken away.
    void OnUp(const LifetimeRef& life, Handler handler) const { _onUp.Subscribe(life, std::move(handler)); }
    // Down and up, both inside.
    void OnClick(const LifetimeRef& life, Action action) const { _onClick.Subscribe(life, std::move(action)); }
    // While the pointer is held, whichever widget took the down.
    void OnEnter(const LifetimeRef& life, Handler handler);
    void OnExit(const LifetimeRef& life, Handler handler);

    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void pressedChanged();
    void interactableChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override { LetGo(); }

private:
    friend class Input;

    bool IsReachedAt(Vec2 world) const;
    void SetHoldsPointer(bool holds, const PointerEvent& event);
    bool LetGo();

    bool _pressed = false;
    bool _interactable = true;
    bool _round = false;
    bool _holdsPointer = false;
    Event<PointerEvent> _onDown;
    Event<PointerEvent> _onDrag;
    Event<PointerEvent> _onUp;
    Event<PointerEvent> _onEnter;
    Event<PointerEvent> _onExit;
    Event<> _onClick;
};

// Keeps taps and the mouse wheel away from whatever lies under it.
class Blocker : public engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    using PointerArea::PointerArea;

protected:
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

}  // namespace engine
