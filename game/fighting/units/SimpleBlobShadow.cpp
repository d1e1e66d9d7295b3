/*
 * Each late update finds the ground straight below FollowBone, then puts the shadow there, sizes
 * it by the bone's height and tilts it to the surface. The ray is cast only when
 * groundStillBelow() rejects the hit kept in ground_; otherwise the kept point and normal are used
 * again. tilt_ does the same for the rotation, which is worked out anew only for a changed normal.
 */
#include "game/fighting/units/SimpleBlobShadow.h"

#include <cmath>
#include <cstring>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderShape.h"

namespace yb {

void SimpleBlobShadow::awake() { mesh_ = getComponent<eng::RenderShape>(); }

// The ray is straight down, so a start with the same x and z, no higher than before and still
// above the old hit point, covers part of the old ray only: it meets the same ground first,
// as long as no collider came or went and the one hit is where it was.
bool SimpleBlobShadow::groundStillBelow(const eng::Vec3& from) const {
    const Ground& g = ground_;
    // The height tests are negated so that a NaN height fails them and leads to a new ray. Having
    // the bone at or below the old hit point also rejects it, since the ray would then start under
    // that ground.
    if (!g.known || from.x != g.from.x || from.z != g.from.z || !(from.y <= g.from.y) || !(from.y > g.point.y))
        return false;
    if (g.mask != GroundLayerMask || g.rayDist != rayDist) return false;
    const eng::Collider* c = g.collider.get();
    if (!c || !c->isActiveAndEnabled() || c->isTrigger || !GroundLayerMask.contains(c->gameObject().layer()))
        return false;
    if (eng::PhysicsWorld::of(world()).colliderCount() != g.colliders) return false;
    // The collider's shape is compared with the copy taken at the hit, so a platform that moved,
    // turned or changed size since then gets a new ray.
    const eng::Shape& now = c->cachedShape();
    return now.kind == g.shape.kind && now.a == g.shape.a && now.b == g.shape.b && now.axis[0] == g.shape.axis[0] &&
           now.axis[1] == g.shape.axis[1] && now.axis[2] == g.shape.axis[2] && now.half == g.shape.half &&
           now.radius == g.shape.radius;
}

void SimpleBlobShadow::lateUpdate() {
    eng::GameObject* bone = FollowBone.get();
    if (!bone || !world().app().framesDrawn) return;
    const eng::Vec3 from = bone->transform().position();
    if (!groundStillBelow(from)) {
        eng::PhysicsWorld& physics = eng::PhysicsWorld::of(world());
        eng::RaycastHit hit;
        if (!physics.raycast(from, {0.0f, -1.0f, 0.0f}, rayDist, GroundLayerMask, &hit,
                             eng::QueryTriggerInteraction::Ignore)) {
            // Forgetting the ground makes the next update cast again, so the shadow returns as
            // soon as something is below.
            ground_.known = false;
            show(false);
            return;
        }
        ground_.from = from;
        ground_.point = hit.point;
        ground_.normal = hit.normal;
        ground_.collider = hit.collider;
        ground_.shape = hit.collider->cachedShape();
        ground_.colliders = physics.colliderCount();
        ground_.mask = GroundLayerMask;
        ground_.rayDist = rayDist;
        ground_.known = true;
    }
    show(true);
    setPosition(ground_.point);
    setScale(from.y - ground_.point.y);
    if (followTerrainRotation) setRotation(ground_.normal);
}

void SimpleBlobShadow::show(bool on) {
    if (eng::RenderShape* mesh = mesh_.get()) mesh->visible = on;
}

void SimpleBlobShadow::setPosition(const eng::Vec3& groundPoint) {
    transform().setPosition(groundPoint + eng::Vec3(0.0f, Yoffset, 0.0f));
}

void SimpleBlobShadow::setScale(float boneHeightAboveGround) {
    // With size 1 and DistanceScale 2, a bone 3 m up gives 1 + 3 / 2 = 2.5. A zero DistanceScale
    // keeps the size constant instead of dividing by zero.
    const float size = BlobShadowSize + (DistanceScale != 0.0f ? boneHeightAboveGround / DistanceScale : 0.0f);
    transform().setLocalScale(eng::Vec3(size));
}

void SimpleBlobShadow::setRotation(const eng::Vec3& groundNormal) {
    Tilt& t = tilt_;
    // Compared bit for bit, so that a signed zero is worked out afresh.
    if (!t.known || std::memcmp(&t.normal, &groundNormal, sizeof groundNormal) != 0) {
        t.known = true;
        t.normal = groundNormal;
        const float len = glm::length(groundNormal);
        t.flat = len < 1e-6f;
        if (!t.flat) {
            const eng::Vec3 n = groundNormal / len;
            const eng::Vec3 axis = glm::cross(eng::math::up(), n);
            const float axisLen = glm::length(axis);
            // A normal parallel to up leaves no axis to turn about, and dividing by its length
            // would spoil the quaternion.
            if (axisLen < 1e-6f) {
                t.rotation = eng::math::identity();
            } else {
                // For unit vectors the cross product's length is the sine and the dot product the
                // cosine: a 30 degree slope gives atan2(0.5, 0.866), which is 30 degrees.
                const float angle = std::atan2(axisLen, glm::dot(eng::math::up(), n));
                t.rotation = glm::angleAxis(angle, axis / axisLen);
            }
        }
    }
    // A normal too short to turn by leaves the shadow's previous rotation in place.
    if (!t.flat) transform().setRotation(t.rotation);
}

}  // namespace yb
