#pragma once

#include "engine/tween/Tween.h"
#include "engine/widgets/Controls.h"

namespace engine {

struct Bounds {
    Vec2 center;
    Vec2 size;
};

enum class Axis { Horizontal, Vertical };

// Brings a row of a scroll view to the middle of the view, as far as the content reaches.
class ScrollToCenterUtility {
public:
    // The box around the source, in the target's local space; an empty one without a source.
    static Bounds TransformBoundsTo(const Node* source, const Node& target);

    // A distance as a part of what the view can scroll; 0 if it cannot.
    static double NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, double distance);

    static void ScrollToCenter(ScrollView& scrollRect, const Node& target);
    static Tween ScrollToCenterTween(const LifetimeRef& life, ScrollView& scrollRect, const Node& target,
                                     Action callback = {});

private:
    static double CentredPosition(const ScrollView& scrollRect, const Node& target);
};

}  // namespace engine
