/*
 * Works out where a scroll view must stand for a target to sit at its middle, then goes there at
 * once or by a tween. Both ways share CentredPosition, which measures the target against the view,
 * turns the distance into a part of the hidden height and takes it from the present position.
 */
#include "engine/utils/ScrollToCenterUtility.h"

namespace engine {
namespace {

constexpr Seconds kScrollTime{1};

}  // namespace

Bounds ScrollToCenterUtility::TransformBoundsTo(const Node* source, const Node& target) {
    if (!source) {
        return {};
    }
    const QRectF box = source->mapRectToItem(&target, source->boundingRect());
    const QPointF offset = box.center() - target.boundingRect().center();
    // Qt's y grows downwards; here up is positive, which CentredPosition undoes.
    return {.center = {offset.x(), -offset.y()}, .size = {box.width(), box.height()}};
}

double ScrollToCenterUtility::NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, double distance) {
    const Vec2 hidden = TransformBoundsTo(&scrollRect.Content(), scrollRect).size - scrollRect.Size();
    const double range = axis == Axis::Horizontal ? hidden.x : hidden.y;
    return qFuzzyIsNull(range) ? 0 : distance / range;
}

void ScrollToCenterUtility::ScrollToCenter(ScrollView& scrollRect, const Node& target) {
    scrollRect.SetNormalizedPosition(CentredPosition(scrollRect, target));
}

Tween ScrollToCenterUtility::ScrollToCenterTween(const LifetimeRef& life, ScrollView& scrollRect, const Node& target,
                                                 Action callback) {
    // The goal is fixed when the tween is made, but the start is read when begin runs.
    const auto begin = [&scrollRect, to = CentredPosition(scrollRect, target)]() -> Tween::Apply {
        return [&scrollRect, to, from = scrollRect.NormalizedPosition()](double t) {
            scrollRect.SetNormalizedPosition(Lerp(from, to, t));
        };
    };
    return Tween(life, scrollRect.Life(), kScrollTime, begin).OnComplete(std::move(callback));
}

double ScrollToCenterUtility::CentredPosition(const ScrollView& scrollRect, const Node& target) {
    // Rows still waiting for layout would be measured at their old places.
    scrollRect.UpdateLayout();
    const double distance = -TransformBoundsTo(&target, scrollRect).center.y;
    // With 600 hidden and a row 150 below the middle, 1 becomes 1 - 150 / 600 = 0.75.
    const double position =
        scrollRect.NormalizedPosition() - NormalizeScrollDistance(scrollRect, Axis::Vertical, distance);
    return std::clamp(position, 0.0, 1.0);
}

}  // namespace engine
