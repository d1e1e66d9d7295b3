/*
 * Each easing turns v into a weight floored at zero; v itself is not clamped, so Coserp at v = 2
 * has weight 2 and lands beyond b.
 */
#include "game/fighting/effects/MathUtilities.h"

#include <algorithm>
#include <cmath>

namespace yb {

namespace {
constexpr float HalfPi = 1.57079632679f;
}

float MathUtilities::Sinerp(float a, float b, float v) { return a + (b - a) * std::max(0.0f, std::sin(v * HalfPi)); }

float MathUtilities::Coserp(float a, float b, float v) {
    return a + (b - a) * std::max(0.0f, 1.0f - std::cos(v * HalfPi));
}

float MathUtilities::CoSinLerp(float a, float b, float v) {
    return a + (b - a) * std::max(0.0f, v * v * (3.0f - 2.0f * v));
}

}  // namespace yb
