/*
 * Builds the tweens of a node, from a getter and setter pair or from a formula for hops, punches
 * and smooth paths. The methods pack their arguments into a Begin, which reads the node's starting
 * value once the delay is over and returns the function for the steps. These functions hold the
 * node by reference, so Start ties the tween to the node's life as well as the given one.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {
namespace {

// A Catmull-Rom curve through the points, sampled so that it can be walked by length.
class SmoothPath {
public:
    explicit SmoothPath(const std::vector<Vec2>& points) : _samples{points.front()}, _lengths{0} {
        // Beyond the ends, the first or last point stands in for the missing neighbour.
        const auto at = [&](std::ptrdiff_t i) {
            return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)];
        };
        for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
            for (int step = 1; step <= kSamplesPerSegment; ++step) {
                const double t = static_cast<double>(step) / kSamplesPerSegment;
                const Vec2 sample = Between(at(i - 1), at(i), at(i + 1), at(i + 2), t);
                _lengths.push_back(_lengths.back() + Distance(_samples.back(), sample));
                _samples.push_back(sample);
            }
        }
        // Puts the end exactly on the last point, free of rounding.
        _samples.back() = points.back();
    }

    Vec2 At(double progress) const {
        const double length = std::max(progress, 0.0) * _lengths.back();
        // Finds the first length strictly greater than the wanted one, so the divisor below is
        // above zero even where repeated points add no length. With lengths 0, 4, 4, 10 and
        // progress 0.5, length is 5, next is 3 and t is 1/6. A progress of 1 or more gives the
        // last sample.
        const auto next = std::ranges::upper_bound(_lengths, length) - _lengths.begin();
        if (next == std::ssize(_lengths)) {
            return _samples.back();
        }
        const double t = (length - _lengths[next - 1]) / (_lengths[next] - _lengths[next - 1]);
        return Lerp(_samples[next - 1], _samples[next], t);
    }

private:
    static constexpr int kSamplesPerSegment = 10;

    static Vec2 Between(Vec2 before, Vec2 from, Vec2 to, Vec2 after, double t) {
        const Vec2 linear = to - before;
        const Vec2 square = before * 2 - from * 5 + to * 4 - after;
        const Vec2 cubic = (from - to) * 3 + after - before;
        // At t = 0 this is from; at t = 1 the three terms add up to twice (to - from), so it is
        // to. The outer points only bend the way between.
        return from + (linear + (square + cubic * t) * t) * t / 2;
    }

    std::vector<Vec2> _samples;
    std::vector<double> _lengths;
};

}  // namespace

Tween NodeTweens::Move(Vec2 world, Seconds duration) const {
    return Towards(_node, &Node::WorldPosition, &Node::SetWorldPosition, world, duration);
}

Tween NodeTweens::LocalMove(Vec2 local, Seconds duration) const {
    return Towards(_node, &Node::LocalPosition, &Node::SetLocalPosition, local, duration);
}

Tween NodeTweens::Jump(Vec2 world, double height, int jumps, Seconds duration) const {
    const auto begin = [&node = _node, world, height, jumps]() -> Tween::Apply {
        return [&node, world, height, jumps, from = node.WorldPosition()](double t) {
            // The share of the current hop that is done. With 2 jumps, t = 0.25 gives 0.5, where
            // the node is at full height; t = 1 gives 0, so it lands on the target.
            const double hop = t * jumps - std::floor(t * jumps);
            node.SetWorldPosition(Lerp(from, world, t) + Vec2{0, 4 * height * hop * (1 - hop)});
        };
    };
    // The default OutQuad would hurry the early hops and drag out the last.
    return Start(duration, begin).Eased(Ease::Linear);
}

Tween NodeTweens::Path(std::vector<Vec2> world, Seconds duration) const {
    return Along(&Node::WorldPosition, &Node::SetWorldPosition, std::move(world), duration);
}

Tween NodeTweens::LocalPath(std::vector<Vec2> local, Seconds duration) const {
    return Along(&Node::LocalPosition, &Node::SetLocalPosition, std::move(local), duration);
}

Tween NodeTweens::Scale(double scale, Seconds duration) const {
    return Towards(_node, &Node::Scale, &Node::SetScale, scale, duration);
}

Tween NodeTweens::Stretch(Vec2 stretch, Seconds duration) const {
    return Towards(_node, &Node::Stretch, &Node::SetStretch, stretch, duration);
}

Tween NodeTweens::Resize(Vec2 size, Seconds duration) const {
    return Towards(_node, &Node::Size, &Node::SetSize, size, duration);
}

Tween NodeTweens::Punch(double amount, Seconds duration, int swings, double elasticity) const {
    const auto begin = [&node = _node, amount, swings, elasticity]() -> Tween::Apply {
        return [&node, amount, swings, elasticity, rest = node.Scale()](double t) {
            // Each swing is half a sine wave, up and down in turn. With 3 swings, t = 0.5 gives
            // -1, so an amount of 0.2 and an elasticity of 0.5 lower the scale by 0.05.
            const double swing = std::sin(t * swings * std::numbers::pi);
            node.SetScale(rest + amount * (1 - t) * (swing < 0 ? swing * elasticity : swing));
        };
    };
    return Start(duration, begin).Eased(Ease::Linear);
}

Tween NodeTweens::Rotate(double degrees, Seconds duration) const {
    return Towards(_node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween NodeTweens::Fade(double alpha, Seconds duration) const {
    return Towards(_node, &Node::Alpha, &Node::SetAlpha, alpha, duration);
}

Tween NodeTweens::Start(Seconds duration, Tween::Begin begin) const {
    return {_life, _node.Life(), duration, std::move(begin)};
}

Tween NodeTweens::Along(Position get, SetPosition set, std::vector<Vec2> points, Seconds duration) const {
    return Start(duration, [&node = _node, get, set, points = std::move(points)]() mutable -> Tween::Apply {
        constexpr double kSamePoint = 1e-3;
        // A list that already begins at the node gets no second start, as a doubled point would
        // change the curve. An empty list becomes the start alone, and the node stays put.
        if (const Vec2 start = (node.*get)(); points.empty() || Distance(start, points.front()) > kSamePoint) {
            points.insert(points.begin(), start);
        }
        return [&node, set, path = SmoothPath(points)](double t) { (node.*set)(path.At(t)); };
    });
}

}  // namespace engine
