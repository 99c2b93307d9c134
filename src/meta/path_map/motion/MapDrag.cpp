/*
 * Turns pointer input into the hooks OnTouched, OnDragged and OnReleased for maps that can be
 * dragged. A press starts a drag if scrolling is allowed and the component is active; deltaV keeps
 * the last move for use after the release.
 */
#include "meta/path_map/motion/MapDrag.h"

#include "engine/input/PointerArea.h"
#include "engine/scene/Stage.h"

namespace meta {

using engine::Vec2;

void MapDrag::Start() {
    Signals().Subscribe<core::BlockScrollingMap>(Life(), [this](const auto& signal) { OnBlockScrollingMap(signal); });
    const auto& input = engine::Input::Current();
    input.OnPointerDown().Subscribe(Life(), [this](const auto& event) { OnPointerDown(event.position); });
    input.OnPointerMove().Subscribe(Life(), [this](const auto& event) { OnPointerMove(event.position); });
    input.OnPointerUp().Subscribe(Life(), [this](const auto&) {
        if (std::exchange(touched, false)) {
            OnReleased();
        }
    });
}

void MapDrag::OnBlockScrollingMap(const core::BlockScrollingMap& signal) {
    IsScrollEnabled = !signal.isBlockScrolling;
    // Blocking drops a drag under way without OnReleased, and unblocking doesn't resume it.
    touched = touched && IsScrollEnabled;
}

void MapDrag::OnPointerDown(Vec2 position) {
    touched = IsScrollEnabled && IsActive();
    if (touched) {
        // Cleared so that a press without a move leaves no speed behind.
        deltaV = {};
        _prevPosition = position;
        OnTouched();
    }
}

void MapDrag::OnPointerMove(Vec2 position) {
    if (!touched) {
        return;
    }
    const Vec2 previous = std::exchange(_prevPosition, position);
    const auto& stage = engine::Stage::Current();
    const QPointF back = stage.WorldToWindow(previous) - stage.WorldToWindow(position);
    // Window y grows downwards, so it is flipped: a finger going 12 points up gives -12. Both this
    // and _prevPosition are updated over a widget too, so the map doesn't jump when the finger
    // leaves it.
    deltaV = {back.x(), -back.y()};
    if (!IsOverWidget(position)) {
        OnDragged(previous, position);
    }
}

bool MapDrag::IsOverWidget(Vec2 position) const {
    return _widgets && std::ranges::any_of(engine::FindAll<engine::PointerArea>(*_widgets), [position](auto* area) {
               return area->IsActive() && area->Contains(position);
           });
}

}  // namespace meta
