#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace eng {

Shape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 s = glm::abs(scale);
    const Vec3 c = center == Vec3(0.0f) ? t.position() : t.position() + t.rotation() * (scale * center);
    return Shape::sphere(c, radius * std::max(s.x, std::max(s.y, s.z)));
}

}  // namespace eng
