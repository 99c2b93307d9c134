#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <list>

#include "engine/base/Ambient.h"
#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace engine {

class PointerArea;

struct PointerEvent {
    // In the world.
    Vec2 position;
};

// The one pointer, a finger or the mouse, and the keys, whatever widget they are meant for.
class Input : public QObject, public Ambient<Input> {
public:
    explicit Input(QQuickWindow& window);

    Vec2 PointerPosition() const { return _position; }
    bool IsPointerHeld() const { return _held; }

    // Each is raised before the widget under the pointer hears of it.
    const Event<PointerEvent>& OnPointerDown() const { return _onPointerDown; }
    const Event<PointerEvent>& OnPointerMove() const { return _onPointerMove; }
    const Event<PointerEvent>& OnPointerUp() const { return _onPointerUp; }
    const Event<Qt::Key>& OnKey() const { return _onKey; }

    // A press of the back key goes to one listener: that of the topmost node shown, and of its own the latest.
    void OnBack(const LifetimeRef& life, Node& listener, Action action);

    // From now on the area hears when the held pointer enters and leaves it.
    void TrackCrossings(PointerArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BackListener {
        QPointer<Node> node;
        Action action;
        Registration onEnd;
    };

    void Handle(const QEvent& event);
    void HandlePoint(const QEventPoint& point);
    void HandleKey(const QKeyEvent& key);
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    std::vector<QPointer<PointerArea>> TrackedAreas();

    Vec2 _position;
    bool _held = false;
    int _finger = 0;
    std::vector<QPointer<PointerArea>> _trackedAreas;
    std::list<BackListener> _backListeners;
    Event<PointerEvent> _onPointerDown;
    Event<PointerEvent> _onPointerMove;
    Event<PointerEvent> _onPointerUp;
    Event<Qt::Key> _onKey;
};

}  // namespace engine
