/*
 * Works out a box's world-space shape, either afresh on each call or into the collider's cache,
 * where a pure move reuses the stored offset.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace eng {

Shape BoxCollider::shapeAt(const Vec3& position, const Quat& rotation, const Vec3& scale, Vec3& offset) const {
    offset = rotation * (scale * center());
    // A negative scale mirrors the offset but must not turn the half extents negative: size 2 at
    // scale -3 gives 3.
    return Shape::box(position + offset, size_ * 0.5f * glm::abs(scale), rotation);
}

Shape BoxCollider::worldShape() const {
    const Transform& t = transform();
    // A local, so that the cached shape's offset_ stays as it was.
    Vec3 offset;
    return shapeAt(t.position(), t.rotation(), t.lossyScale(), offset);
}

// Moved only: the axes, the half extents and so the extents of the bounds stay.
void BoxCollider::placeShape(const Vec3& position, const Quat& rotation, const Vec3& scale, bool moved, Shape& shape,
                             Bounds& bounds) const {
    if (moved) {
        shape.a = shape.b = position + offset_;
        bounds.center = shape.a;
        return;
    }
    shape = shapeAt(position, rotation, scale, offset_);
    bounds = shape.bounds();
}

}  // namespace eng
