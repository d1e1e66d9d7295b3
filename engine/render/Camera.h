#pragma once
// Camera: the scene's point of view. Position and rotation come from the object's transform
// (looking along its forward, +z, with +x to the right on screen); the renderer draws through
// the main camera, clears to its background colour, and uses its field of view and clip planes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;     // vertical, degrees
    float nearClipPlane = 0.3f;    // metres
    float farClipPlane = 1000.0f;  // metres
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool mainCamera = true;        // the renderer draws through the first active main camera
    int depth = 0;                 // among several main cameras, the highest depth wins

    // The active, enabled main camera with the highest depth; null when the scene has none.
    static Camera* main(const World& world) {
        Camera* best = nullptr;
        world.forEachObjectOfType<Camera>([&best](Camera* c) {
            if (c->mainCamera && c->enabled() && (!best || c->depth > best->depth)) best = c;
        });
        return best;
    }

    // World to OpenGL eye space: the inverse of the camera's placement, then z flipped so that
    // the camera's forward (+z) becomes the eye's -z.
    Mat4 viewMatrix() const { return viewMatrix(transform().position(), transform().rotation()); }
    Mat4 projectionMatrix(float aspect) const {
        return projectionMatrix(fieldOfView, aspect, nearClipPlane, farClipPlane);
    }
    // The same for a placement and lens noted earlier.
    static Mat4 viewMatrix(const Vec3& position, const Quat& rotation) {
        Mat4 placement = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
        return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
    }
    static Mat4 projectionMatrix(float fieldOfView, float aspect, float nearClip, float farClip) {
        return glm::perspective(fieldOfView * math::Deg2Rad, aspect, nearClip, farClip);
    }
    // Where a world point lands on screen: x, y in 0..1 from the bottom-left corner, z the
    // distance along the view direction (negative when behind the camera).
    Vec3 worldToViewportPoint(const Vec3& p, float aspect) const {
        Vec4 eye = viewMatrix() * Vec4(p, 1.0f);
        Vec4 clip = projectionMatrix(aspect) * eye;
        float w = clip.w != 0.0f ? clip.w : 1e-6f;
        return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
    }
};

}  // namespace eng
