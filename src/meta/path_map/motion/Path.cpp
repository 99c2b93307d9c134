/*
 * Answers questions about a list of waypoints: where an index lies, how far apart two are, and
 * what curve joins two neighbours. Lookups clamp the index to the list, so a curve at either end
 * repeats the end point as its missing neighbour. A curve is measured by laying it out as points
 * and treating those as a path of their own.
 */
#include "meta/path_map/motion/Path.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace meta {

using engine::Vec2;

namespace {

constexpr int kOutlineSteps = 16;

// The cast comes before the subtraction because an unsigned size of 0 would wrap around. An empty
// list gives 0, which keeps the bounds of std::clamp in order.
int LastIndex(const Path& path) {
    return std::max(0, static_cast<int>(path.Waypoints.size()) - 1);
}

}  // namespace

Vec2 SplineCurve::GetPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
    // At t = 0 this comes to b and at t = 1 to c; a and d only bend the way between.
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t * t + (b * 3 - a - c * 3 + d) * t * t * t) / 2;
}

std::vector<Vec2> SplineCurve::Outline() const {
    std::vector<Vec2> outline;
    for (int step = 0; step <= kOutlineSteps; ++step) {
        outline.push_back(GetPoint(static_cast<double>(step) / kOutlineSteps));
    }
    return outline;
}

double SplineCurve::Length() const {
    // The outline has one point more than steps, so kOutlineSteps is the index of its last point.
    return Path{.Waypoints = Outline()}.GetDistanceBetweenPoints(0, kOutlineSteps);
}

Vec2 Path::GetClampedPosition(int index) const {
    if (Waypoints.empty()) {
        return {};
    }
    const int clamped = std::clamp(index, 0, LastIndex(*this));
    if (clamped != index) {
        engine::Log::Info("Waypoint with index {} not found!", index);
    }
    return Waypoints[clamped];
}

double Path::GetDistanceBetweenPoints(int from, int to) const {
    double distance = 0;
    // The order of the two indexes makes no difference, and equal ones give 0.
    for (int index = std::min(from, to); index < std::max(from, to); ++index) {
        distance += Distance(GetClampedPosition(index), GetClampedPosition(index + 1));
    }
    return distance;
}

std::array<int, 4> Path::GetSplinePointIndexes(int baseInd, bool isForwardDirection) const {
    const auto ahead = [&](int steps) {
        // With five waypoints, base 0 forward gives 0, 0, 1, 2, and base 4 backward gives 4, 4, 3,
        // 2.
        return std::clamp(baseInd + (isForwardDirection ? steps : -steps), 0, LastIndex(*this));
    };
    return {ahead(-1), ahead(0), ahead(1), ahead(2)};
}

SplineCurve Path::CurveFrom(int baseInd, bool isForwardDirection) const {
    const auto [a, b, c, d] = GetSplinePointIndexes(baseInd, isForwardDirection);
    SplineCurve curve;
    curve.ApplyPoints(GetClampedPosition(a), GetClampedPosition(b), GetClampedPosition(c), GetClampedPosition(d));
    return curve;
}

double Path::GetLength(int startInd) const {
    const int last = LastIndex(*this);
    return GetDistanceBetweenPoints(startInd, last) + Distance(GetClampedPosition(last), GetClampedPosition(0));
}

}  // namespace meta
