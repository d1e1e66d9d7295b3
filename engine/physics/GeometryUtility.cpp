/*
 * Turns a combined matrix into the six planes of its view volume and tests boxes against them,
 * using one corner per plane.
 */
#include "engine/physics/GeometryUtility.h"

#include <cmath>

namespace eng {

void GeometryUtility::calculateFrustumPlanes(const Mat4& m, Plane out[6]) {
    // glm matrices are indexed by column first, so a row is gathered across the four columns.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        const Vec3 n(raw[i]);
        const float len = glm::length(n);
        // Normal and distance share one divisor, so the plane stays where it was and distances
        // become true lengths.
        out[i] = len > 0.0f ? Plane{n / len, raw[i].w / len} : Plane{};
    }
}

bool GeometryUtility::testPlanesAABB(const Plane planes[6], const Bounds& b) {
    for (int i = 0; i < 6; ++i) {
        const Vec3& n = planes[i].normal;
        // The box corner furthest along the plane's inner side.
        const Vec3 corner = b.center + Vec3(std::copysign(b.extents.x, n.x), std::copysign(b.extents.y, n.y),
                                            std::copysign(b.extents.z, n.z));
        // If even this corner is outside, the whole box is. A box outside the volume but not
        // wholly behind any single plane still passes.
        if (glm::dot(n, corner) + planes[i].distance < 0.0f) return false;
    }
    return true;
}

}  // namespace eng
