#pragma once

#include <QEasingCurve>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

using Ease = QEasingCurve::Type;

// The easing of a tween: a named function, or a smooth line through a designer's keys.
class Curve {
public:
    // What a tween uses unless it is told otherwise.
    Curve() = default;
    Curve(Ease ease) : _easing(ease) {}
    // Each key is (time, value). The times must rise from 0 to 1.
    explicit Curve(std::vector<Vec2> keys);

    // By the name of an Ease, such as "OutBack".
    static Curve Named(std::string_view name);

    double Evaluate(double time) const;

private:
    double SlopeAt(std::size_t key) const;

    QEasingCurve _easing{Ease::OutQuad};
    std::vector<Vec2> _keys;
};

}  // namespace engine
