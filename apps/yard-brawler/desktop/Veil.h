#pragma once
// A see-through colour laid over the whole window (a fade, the red glow of a blow), kept as what
// it does to each colour under it: c -> c * keep + add. Software rendering pays per pixel, so a
// veil is folded into the colours drawn under it instead of being blended over the window.
#include "engine/math/Math.h"

namespace app {

struct Veil {
    float keep = 1.0f;
    eng::Vec3 add{0.0f};

    // This veil with another, of `color` at `alpha`, laid over it.
    Veil coveredBy(const eng::Vec3& color, float alpha) const {
        return {keep * (1.0f - alpha), add * (1.0f - alpha) + color * alpha};
    }
    eng::Vec3 apply(const eng::Vec3& c) const { return c * keep + add; }
    bool clear() const { return keep == 1.0f && add == eng::Vec3(0.0f); }
};

}  // namespace app
