#pragma once
// RaycastHit: where a ray met a collider.
#include "engine/math/Math.h"

namespace eng {

class Collider;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;  // valid for this frame
};

}  // namespace eng
