#pragma once

#include "core/signals/Signals.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace meta {

// Follows one finger, or the mouse, anywhere on the screen, except while a popup blocks the map.
class MapDrag : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    // Holds the controls over which a drag moves nothing.
    Q_PROPERTY(engine::Node* widgets MEMBER _widgets)
    Q_PROPERTY(bool isScrollEnabled MEMBER IsScrollEnabled)
    // Whether a position that was not set by a drag is checked too.
    Q_PROPERTY(bool isEveryFrameBoundsValidateEnabled MEMBER IsEveryFrameBoundsValidateEnabled)

public:
    bool IsScrollEnabled = true;
    bool IsEveryFrameBoundsValidateEnabled = false;

protected:
    void Start() override;

    virtual void OnTouched() {}
    // Both are positions on the screen, in world units.
    virtual void OnDragged(engine::Vec2 prevPosition, engine::Vec2 curPosition) = 0;
    virtual void OnReleased() {}

    // The finger's last move, reversed, in points of the window.
    engine::Vec2 deltaV;

private:
    void OnBlockScrollingMap(const core::BlockScrollingMap& signal);
    void OnPointerDown(engine::Vec2 position);
    void OnPointerMove(engine::Vec2 position);
    bool IsOverWidget(engine::Vec2 position) const;

    engine::Node* _widgets = nullptr;
    engine::Vec2 _prevPosition;
    bool touched = false;
};

}  // namespace meta
