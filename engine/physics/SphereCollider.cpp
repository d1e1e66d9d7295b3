/*
 * Builds the collider's world-space ball, from scratch or, when only the position changed, from
 * the cached offset and radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace eng {

Shape SphereCollider::shapeAt(const Vec3& position, const Quat& rotation, const Vec3& scale, Vec3& offset) const {
    const Vec3 s = glm::abs(scale);
    offset = center() == Vec3(0.0f) ? Vec3(0.0f) : rotation * (scale * center());
    // The scale's sign is dropped: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return Shape::sphere(centreAt(position, offset), radius_ * std::max(s.x, std::max(s.y, s.z)));
}

Shape SphereCollider::worldShape() const {
    const Transform& t = transform();
    // A local offset, so this call leaves the cached offset_ alone.
    Vec3 offset;
    return shapeAt(t.position(), t.rotation(), t.lossyScale(), offset);
}

void SphereCollider::placeShape(const Vec3& position, const Quat& rotation, const Vec3& scale, bool moved, Shape& shape,
                                Bounds& bounds) const {
    // `moved` requires an earlier full build with the same rotation and scale.
    shape = moved ? Shape::sphere(centreAt(position, offset_), shape.radius) : shapeAt(position, rotation, scale, offset_);
    bounds = shape.bounds();
}

}  // namespace eng
