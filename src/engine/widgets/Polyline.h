#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

namespace engine {

// A line with round ends through points in its own local space.
class Polyline : public engine::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double thickness MEMBER _thickness NOTIFY lookChanged)

public:
    using Graphic::Graphic;

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    QRectF PaintedRect() const override;
    void Paint(QPainter& painter) const override;

private:
    QPolygonF Shape() const;

    double _thickness = 1;
    std::vector<Vec2> _points;
};

}  // namespace engine
