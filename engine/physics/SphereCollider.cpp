#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace eng {

Shape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 s = glm::abs(t.lossyScale());
    return Shape::sphere(t.transformPoint(center), radius * std::max(s.x, std::max(s.y, s.z)));
}

}  // namespace eng
