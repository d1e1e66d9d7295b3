#pragma once
// GLM aliases and the few helpers GLM lacks that the game uses every frame.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline Quat identity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }
inline Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }
inline Vec3 up() { return {0.0f, 1.0f, 0.0f}; }
inline Vec3 right() { return {1.0f, 0.0f, 0.0f}; }

float clamp(float v, float lo, float hi);
float clamp01(float v);
float lerp(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float sign(float v);  // 1 for v >= 0, else -1 (the engine convention, not glm::sign)

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat euler(float xDeg, float yDeg, float zDeg);
Vec3 eulerAngles(const Quat& q);  // degrees, each in [0, 360)
// Rotation whose forward (+z) looks along `dir`, keeping `up` up; identity for a zero dir.
Quat lookRotation(const Vec3& dir, const Vec3& up = {0.0f, 1.0f, 0.0f});
// Rotates `from` towards `to` by at most maxDegrees.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angle(const Quat& a, const Quat& b);  // degrees
Quat slerp(const Quat& a, const Quat& b, float t);

}  // namespace math
}  // namespace eng
