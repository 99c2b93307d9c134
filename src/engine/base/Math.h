/*
 * Gives the engine its small value types and helpers for geometry, angles and blending.
 */
#pragma once

#include <QColor>
#include <cmath>
#include <numbers>

namespace engine {

using Color = QColor;

// A point or a direction, with y pointing up.
struct Vec2 {
    double x = 0;
    double y = 0;

    double Length() const { return std::hypot(x, y); }
    // A zero vector has no direction and stays zero, which avoids dividing by zero; (3, 4) has
    // length 5 and gives (0.6, 0.8).
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

    // Compares exactly, without a tolerance, so results of rounding may differ.
    bool operator==(const Vec2&) const = default;
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline double Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Not clamped: a curve that overshoots carries the value past its end.
inline double Lerp(double from, double to, double t) {
    return std::lerp(from, to, t);
}

// Not clamped either: from (0, 0) to (10, 20), a t of 1.5 gives (15, 30).
inline Vec2 Lerp(Vec2 from, Vec2 to, double t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

Color Lerp(const Color& from, const Color& to, double t);
// Replaces the alpha instead of scaling it, and holds it between 0 and 1.
Color WithAlpha(Color color, double alpha);

}  // namespace engine
