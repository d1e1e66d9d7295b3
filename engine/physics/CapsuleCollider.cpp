#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

Shape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    const int axis = std::clamp(direction, 0, 2);
    const Quat rotation = t.rotation();
    const Vec3 scale = t.lossyScale();
    const Vec3 s = glm::abs(scale);
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = radius * across;
    const float halfSegment = std::max(0.0f, 0.5f * height * s[axis] - r);
    Vec3 local(0.0f);
    local[axis] = 1.0f;
    const Vec3 dir = rotation * local;
    const Vec3 c = t.position() + rotation * (scale * center);
    return Shape::capsule(c - dir * halfSegment, c + dir * halfSegment, r);
}

}  // namespace eng
