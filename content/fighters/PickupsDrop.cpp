/*
 * Moves loose pieces by hand: onEnable restores the launch state and probes once for the floor,
 * taking height 0 if none is found, and update integrates the fall down to that stored height.
 */
#include "content/fighters/PickupsDrop.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace yb::content {

void PickupsDrop::onEnable() {
    eng::Transform& t = transform();
    if (!armed_) {
        builtPosition_ = t.localPosition();
        builtRotation_ = t.localRotation();
        launchSpeedY_ = speedY;
        armed_ = true;
    } else {
        t.setLocalPosition(builtPosition_);
        t.setLocalRotation(builtRotation_);
        speedY = launchSpeedY_;
    }
    eng::RaycastHit hit;
    // Starting half a metre up lets a piece already at or slightly below floor level still find
    // the floor.
    const eng::Vec3 from = transform().position() + eng::Vec3(0.0f, 0.5f, 0.0f);
    floorY_ = eng::PhysicsWorld::of(world()).raycast(from, {0.0f, -1.0f, 0.0f}, ProbeLength,
                                                      eng::LayerMask::of(eng::Physics::EnvironmentLayer), &hit,
                                                      eng::QueryTriggerInteraction::Ignore)
                  ? hit.point.y
                  : 0.0f;
}

void PickupsDrop::update() {
    eng::Vec3 p = transform().position();
    if (p.y <= floorY_ && speedY <= 0.0f) return;
    const float dt = world().time().deltaTime();
    speedY -= Gravity * dt;
    p.y = std::max(floorY_, p.y + speedY * dt);
    // On landing std::max returns floorY_ itself, so the exact comparison holds; zero speed then
    // satisfies the early return above.
    if (p.y == floorY_) speedY = 0.0f;
    transform().setPosition(p);
    if (spinDegreesPerSecond != 0.0f) transform().rotate({0.0f, 0.0f, spinDegreesPerSecond * dt});
}

}  // namespace yb::content
