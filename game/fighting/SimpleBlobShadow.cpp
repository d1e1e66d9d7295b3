/*
 * Casts one ray straight down from the followed bone in each late update and places the shadow
 * from the result. A miss hides the mesh; a hit shows it and supplies the point, height and normal
 * for position, scale and rotation. Without a bone nothing changes.
 */
#include "game/fighting/SimpleBlobShadow.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderShape.h"

namespace yb {

void SimpleBlobShadow::awake() { mesh_ = getComponent<eng::RenderShape>(); }

void SimpleBlobShadow::lateUpdate() {
    eng::GameObject* bone = FollowBone.get();
    if (!bone) return;
    const eng::Vec3 from = bone->transform().position();
    eng::RaycastHit hit;
    if (!eng::PhysicsWorld::of(world()).raycast(from, {0.0f, -1.0f, 0.0f}, rayDist, GroundLayerMask, &hit,
                                                eng::QueryTriggerInteraction::Ignore)) {
        show(false);
        return;
    }
    show(true);
    setPosition(hit.point);
    setScale(from.y - hit.point.y);
    if (followTerrainRotation) setRotation(hit.normal);
}

void SimpleBlobShadow::show(bool on) {
    if (eng::RenderShape* mesh = mesh_.get()) mesh->visible = on;
}

void SimpleBlobShadow::setPosition(const eng::Vec3& groundPoint) {
    transform().setPosition(groundPoint + eng::Vec3(0.0f, Yoffset, 0.0f));
}

void SimpleBlobShadow::setScale(float boneHeightAboveGround) {
    // With a shadow size of 1 and a distance scale of 2, a bone 1 m up gives 1.5. A distance scale
    // of zero turns the growth off and avoids the division.
    const float size = BlobShadowSize + (DistanceScale != 0.0f ? boneHeightAboveGround / DistanceScale : 0.0f);
    transform().setLocalScale(eng::Vec3(size));
}

void SimpleBlobShadow::setRotation(const eng::Vec3& groundNormal) {
    const float len = glm::length(groundNormal);
    if (len < 1e-6f) return;
    const eng::Vec3 n = groundNormal / len;
    const eng::Vec3 axis = glm::cross(eng::math::up(), n);
    const float axisLen = glm::length(axis);
    // On level ground the cross product vanishes, and dividing by its length would give no usable
    // axis.
    if (axisLen < 1e-6f) {
        transform().setRotation(eng::math::identity());
        return;
    }
    const float angle = std::atan2(axisLen, glm::dot(eng::math::up(), n));
    transform().setRotation(glm::angleAxis(angle, axis / axisLen));
}

}  // namespace yb
