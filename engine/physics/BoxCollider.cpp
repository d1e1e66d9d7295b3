#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace eng {

Shape BoxCollider::worldShape() const {
    const Transform& t = transform();
    return Shape::box(t.transformPoint(center), size * 0.5f * glm::abs(t.lossyScale()), t.rotation());
}

}  // namespace eng
