#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const { return getComponentInParent<Rigidbody>(); }

void Collider::onEnable() { PhysicsWorld::of(world()).add(*this); }

void Collider::onDisable() {
    if (auto* physics = world().findState<PhysicsWorld>()) physics->remove(*this);
}

}  // namespace eng
