/*
 * Bounds, blends and steps numbers, vectors and rotations. The lerps and slerp pin t to 0..1, so
 * they do not run past either end, while the "towards" functions take an absolute step and return
 * the target itself once it is within reach. euler() and eulerAngles() share one rotation order
 * and have to change together.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace eng::math {

float clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }

// With a step of 0.3, 0 towards 1 gives 0.3, and 0.9 gives exactly 1 with no overshoot.
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

Quat euler(float xDeg, float yDeg, float zDeg) {
    Quat qx = glm::angleAxis(xDeg * Deg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(yDeg * Deg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(zDeg * Deg2Rad, Vec3(0, 0, 1));
    // Quaternion products apply right to left, hence z first.
    return qy * qx * qz;
}

Vec3 eulerAngles(const Quat& q) {
    // Inverse of euler() for the y-x-z order.
    Quat n = glm::normalize(q);
    float sinx = 2.0f * (n.w * n.x - n.y * n.z);
    // Rounding can carry the sine just past 1, where asin would return NaN.
    sinx = clamp(sinx, -1.0f, 1.0f);
    float x = std::asin(sinx);
    float y = std::atan2(2.0f * (n.w * n.y + n.x * n.z), 1.0f - 2.0f * (n.x * n.x + n.y * n.y));
    float z = std::atan2(2.0f * (n.w * n.z + n.x * n.y), 1.0f - 2.0f * (n.x * n.x + n.z * n.z));
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        // fmod keeps the sign, so -90 becomes 270.
        return r < 0.0f ? r + 360.0f : r;
    };
    return {wrap(x * Rad2Deg), wrap(y * Rad2Deg), wrap(z * Rad2Deg)};
}

Quat lookRotation(const Vec3& dir, const Vec3& up) {
    float len = glm::length(dir);
    if (len < 1e-6f) return identity();
    Vec3 f = dir / len;
    Vec3 r = glm::cross(up, f);
    // The cross product vanishes when dir is parallel to up, so world z stands in for up; if dir
    // lies along z as well, the x axis is used.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    // The columns are the images of x, y and z, which sends +z to f.
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = std::min(d, 1.0f);
    return 2.0f * std::acos(d) * Rad2Deg;
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float a = angle(from, to);
    if (a <= maxDegrees || a == 0.0f) return to;
    // For 90 degrees apart and a limit of 30, t is 1/3.
    return glm::slerp(from, to, maxDegrees / a);
}

}  // namespace eng::math
