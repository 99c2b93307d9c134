/*
 * Fits content to a component whose size changes: one class places a rectangle by stored shares of
 * that size, the other derives a grid's cell size from it. Both work it out again when the
 * geometry changes.
 */
#include "engine/utils/LayoutUtilities.h"

#include "engine/scene/Stage.h"

namespace engine {

void SafeAreaController::PlaceInSafeArea() {
    _anchors = Stage::SafeArea();
    ApplyAnchors();
}

void SafeAreaController::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    ApplyAnchors();
}

void SafeAreaController::ApplyAnchors() {
    if (_anchors) {
        // The shares count y upwards and positions count it downwards, so the top edge is 1 -
        // bottom(): y 0.1 and height 0.85 put it 0.05 of the height down.
        _safeAreaRectTransform->setPosition({_anchors->left() * width(), (1 - _anchors->bottom()) * height()});
        _safeAreaRectTransform->setSize({_anchors->width() * width(), _anchors->height() * height()});
    }
}

void GridLayoutGroupResizer::setSizes() {
    const int columns = _constraint == FixedColumnCount ? _constraintCount : numColumnsOverride;
    const int rows = _constraint == FixedRowCount ? _constraintCount : numRowsOverride;
    if (columns < 1 && rows < 1) {
        return;
    }
    // Across, there is a gap at each side as well.
    const QSizeF room = size() - _padding;
    // A room 430 wide with 4 columns and spacing 10 gives (430 - 50) / 4 = 95.
    const auto cellWidth = [&] { return (room.width() - (columns + 1) * _spacing.width()) / columns; };
    const auto cellHeight = [&] { return (room.height() - (rows - 1) * _spacing.height()) / rows; };
    // With only one count set the cells are square, and the count below 1 is never divided by.
    _cellSize = {columns >= 1 ? cellWidth() : cellHeight(), rows >= 1 ? cellHeight() : cellWidth()};
    Q_EMIT cellSizeChanged();
}

void GridLayoutGroupResizer::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    if (now.size() != before.size()) {
        setSizes();
    }
}

}  // namespace engine
