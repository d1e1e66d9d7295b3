/*
 * Builds a world-space capsule from two segment ends and a radius, keeping the turned axis, half
 * length and offset so that a cached shape whose object only moved skips the rotation and scale
 * work.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

namespace {
Shape segmentAt(const Vec3& position, const Vec3& offset, const Vec3& dir, float halfSegment, float r) {
    const Vec3 c = position + offset;
    return Shape::capsule(c - dir * halfSegment, c + dir * halfSegment, r);
}
}  // namespace

Shape CapsuleCollider::shapeAt(const Vec3& position, const Quat& rotation, const Vec3& scale, Pose& pose) const {
    const int axis = std::clamp(direction_, 0, 2);
    const Vec3 s = glm::abs(scale);
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = radius_ * across;
    // The caps come off the scaled height: radius 0.5 and height 2 along y at scale (1, 3, 2) give
    // r 1 and half segment 2. Once r reaches half the scaled height, both ends meet and a sphere
    // is left.
    pose.halfSegment = std::max(0.0f, 0.5f * height_ * s[axis] - r);
    Vec3 local(0.0f);
    local[axis] = 1.0f;
    pose.dir = rotation * local;
    pose.offset = rotation * (scale * center());
    return segmentAt(position, pose.offset, pose.dir, pose.halfSegment, r);
}

Shape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    Pose pose;
    return shapeAt(t.position(), t.rotation(), t.lossyScale(), pose);
}

// Moved only: the ends move with the position, all else stays.
void CapsuleCollider::placeShape(const Vec3& position, const Quat& rotation, const Vec3& scale, bool moved,
                                 Shape& shape, Bounds& bounds) const {
    if (moved) {
        const Vec3 c = position + pose_.offset;
        // The radius isn't written here: shape must still hold it from the last full placement.
        shape.a = c - pose_.dir * pose_.halfSegment;
        shape.b = c + pose_.dir * pose_.halfSegment;
    } else {
        shape = shapeAt(position, rotation, scale, pose_);
    }
    bounds = shape.bounds();
}

}  // namespace eng
