/*
 * Blends colours channel by channel and replaces their opacity.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace engine {

Color Lerp(const Color& from, const Color& to, double t) {
    // Unlike the blend of numbers, this one stops at both ends: a t of 1.2 gives the colour of to,
    // and -0.2 that of from.
    if (t >= 1) {
        return to;
    }
    const auto mix = [t](float a, float b) { return static_cast<float>(Lerp(a, b, std::max(t, 0.0))); };
    return Color::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                           mix(from.alphaF(), to.alphaF()));
}

Color WithAlpha(Color color, double alpha) {
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

}  // namespace engine
