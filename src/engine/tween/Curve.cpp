/*
 * Maps time to an eased value, by a Qt easing when there are no keys and otherwise by cubic
 * segments. Evaluate relies on the constructor's check: at least two keys, with times that rise
 * strictly from 0 to 1.
 */
#include "engine/tween/Curve.h"

#include <QMetaEnum>
#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine {

Curve::Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {
    const auto outOfOrder = [](Vec2 key, Vec2 next) { return next.x <= key.x; };
    if (_keys.size() < 2 || _keys.front().x != 0 || _keys.back().x != 1 ||
        std::ranges::adjacent_find(_keys, outOfOrder) != _keys.end()) {
        throw std::invalid_argument("the times of a curve's keys must rise from 0 to 1");
    }
}

Curve Curve::Named(std::string_view name) {
    const int ease = QMetaEnum::fromType<Ease>().keyToValue(std::string(name).c_str());
    // An unknown name gives -1. From BezierSpline on, the types need data that a name cannot
    // carry.
    if (ease < 0 || ease >= Ease::BezierSpline) {
        throw std::invalid_argument(fmt::format("there is no easing named \"{}\"", name));
    }
    return static_cast<Ease>(ease);
}

double Curve::Evaluate(double time) const {
    time = std::clamp(time, 0.0, 1.0);
    if (_keys.empty()) {
        return _easing.valueForProgress(time);
    }
    std::size_t next = 1;
    while (_keys[next].x < time) {
        ++next;
    }
    // A cubic Hermite segment between the two keys.
    const Vec2 from = _keys[next - 1];
    const Vec2 to = _keys[next];
    const double span = to.x - from.x;
    const double t = (time - from.x) / span;
    const double rest = 1 - t;
    // With keys (0, 0), (0.5, 1), (1, 0) and time 0.25, t is 0.5 and the slopes are 2 and 0, so
    // the result is 0.5 + 0.125 = 0.625.
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * rest * (rest * SlopeAt(next - 1) - t * SlopeAt(next));
}

// The slope between the key's neighbours, shared by both segments so that they join smoothly. An
// end key stands in for its own missing neighbour.
double Curve::SlopeAt(std::size_t key) const {
    const Vec2 run = _keys[std::min(key + 1, _keys.size() - 1)] - _keys[key > 0 ? key - 1 : 0];
    return run.y / run.x;
}

}  // namespace engine
