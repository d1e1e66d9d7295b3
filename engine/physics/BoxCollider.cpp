#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace eng {

Shape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    const Vec3 scale = t.lossyScale();
    return Shape::box(t.position() + rotation * (scale * center), size * 0.5f * glm::abs(scale), rotation);
}

}  // namespace eng
