/*
 * Impulses change the velocity at once, while forces and a target position are stored for the next
 * physics step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::movePosition(const Vec3& p) {
    // A later call before that step replaces the target.
    targetPosition_ = p;
    hasTarget_ = true;
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    // Zero or negative mass gives 0, so Force and Impulse then add nothing.
    const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force * invMass; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: velocity_ += force * invMass; break;
    case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::onEnable() { PhysicsWorld::of(world()).add(*this); }

void Rigidbody::onDisable() {
    // With no PhysicsWorld found there is nothing to leave.
    if (auto* physics = world().findState<PhysicsWorld>()) physics->remove(*this);
}

}  // namespace eng
