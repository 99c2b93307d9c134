#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace meta {

// One stretch of a Catmull-Rom curve. It runs from the second of its four points to the third.
class SplineCurve {
public:
    using Vec2 = engine::Vec2;

    static Vec2 GetPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t);

    void ApplyPoints(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) { _points = {p1, p2, p3, p4}; }
    Vec2 GetPoint(double t) const { return GetPoint(_points[0], _points[1], _points[2], _points[3], t); }

    // Points close enough together to be joined by straight lines, both ends included.
    std::vector<Vec2> Outline() const;
    double Length() const;

private:
    std::array<Vec2, 4> _points;
};

// The places that a walker passes, in order.
struct Path {
    // The nearest end for an index outside the list, and the origin if the list is empty.
    engine::Vec2 GetClampedPosition(int index) const;
    double GetDistanceBetweenPoints(int from, int to) const;

    std::array<int, 4> GetSplinePointIndexes(int baseInd, bool isForwardDirection) const;
    // From that waypoint to its neighbour.
    SplineCurve CurveFrom(int baseInd, bool isForwardDirection) const;

    // From that waypoint to the last, and from there straight back to the first.
    double GetLength(int startInd = 0) const;

    std::vector<engine::Vec2> Waypoints;
    bool IsCurved = false;
};

}  // namespace meta
