#pragma once
// GeometryUtility: the view-volume test a camera-limited walk needs (is this box on screen?).
#include "engine/math/Math.h"
#include "engine/physics/Shape.h"

namespace eng {

// Points p with dot(normal, p) + distance >= 0 lie on the inner side.
struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

class GeometryUtility {
public:
    // The six planes (left, right, bottom, top, near, far) of the volume that a projection *
    // view matrix (clip depth -1..1, as glm::perspective gives) maps onto the screen.
    static void calculateFrustumPlanes(const Mat4& projectionTimesView, Plane out[6]);
    // True when the box is inside the planes or crosses one of them.
    static bool testPlanesAABB(const Plane planes[6], const Bounds& bounds);
};

}  // namespace eng
