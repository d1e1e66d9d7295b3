#pragma once
// Shape: a collider or query volume in world space, as a core (a point, a segment or an
// oriented box) grown by a radius. Spheres are points, capsules segments, boxes boxes with
// radius 0, so every pair test is a distance between cores.
#include <cmath>

#include "engine/math/Math.h"

namespace eng {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size along each axis
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    // Axis by axis, so that most pairs that miss stop after the first.
    bool intersects(const Bounds& o) const {
        return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::fabs(center.y - o.center.y) <= extents.y + o.extents.y &&
               std::fabs(center.z - o.center.z) <= extents.z + o.extents.z;
    }
    bool contains(const Vec3& p) const {
        const Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
};

struct Shape {
    enum class Kind : uint8_t { Point, Segment, Box };
    Kind kind = Kind::Point;
    bool aligned = true;    // a box built unturned: its axes are the world's
    Vec3 a{0.0f};           // point, segment start, or box centre
    Vec3 b{0.0f};           // segment end
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box axes (unit, world space)
    Vec3 half{0.0f};        // box half extents along its axes
    float radius = 0.0f;

    static Shape sphere(const Vec3& c, float r);
    static Shape capsule(const Vec3& p0, const Vec3& p1, float r);
    static Shape box(const Vec3& c, const Vec3& halfExtents, const Quat& rotation);

    Bounds bounds() const;
    void translate(const Vec3& d) {
        a += d;
        b += d;
    }
};

// Contact between two shapes: `normal` points from b towards a; moving a by normal * depth
// separates them.
struct Contact {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
};

namespace geom {
bool overlap(const Shape& a, const Shape& b);
// The same without the bounds test, for callers that made it already.
bool touching(const Shape& a, const Shape& b);
// False when the shapes do not touch.
bool contact(const Shape& a, const Shape& b, Contact& out);
// Entry distance along a unit direction, when the ray from `origin` meets the shape within
// maxDistance; a ray that starts inside a shape does not hit it.
bool raycast(const Shape& s, const Vec3& origin, const Vec3& dir, float maxDistance, float& distance, Vec3& normal);
}  // namespace geom

}  // namespace eng
