/*
 * Draws an open line through points given relative to the centre of the item, and repaints only
 * when they change.
 */
#include "engine/widgets/Polyline.h"

#include <QPainter>

namespace engine {

void Polyline::SetPoints(std::vector<Vec2> points) {
    if (points != _points) {
        _points = std::move(points);
        Repaint();
    }
}

QRectF Polyline::PaintedRect() const {
    if (_points.size() < 2) {
        return {};
    }
    return Shape().boundingRect().adjusted(-_thickness, -_thickness, _thickness, _thickness);
}

void Polyline::Paint(QPainter& painter) const {
    painter.setPen(QPen(GetColor(), _thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(Shape());
}

QPolygonF Polyline::Shape() const {
    QPolygonF shape;
    for (const Vec2 point : _points) {
        // Local y points up and the painter's y down: with the centre at (50, 50), the point (10,
        // 20) lands at (60, 30).
        shape << boundingRect().center() + QPointF(point.x, -point.y);
    }
    return shape;
}

}  // namespace engine
