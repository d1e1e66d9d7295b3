#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::shapeFieldsChanged() {
    ++fieldsVersion_;
    if (physicsIndex_ >= 0) PhysicsWorld::of(world()).markQueryDirty(*this);
}

// Most refreshes follow a body that only moved: then what the shape takes from the rotation,
// the scale and the fields is kept, and only the position is applied again.
void Collider::refreshShape() const {
    const Transform& t = gameObject().transform();
    const Quat rotation = t.rotation();
    const Vec3 scale = t.lossyScale();
    const bool moved = shapeKnown_ && fieldsVersion_ == seenFieldsVersion_ && std::memcmp(&rotation, &seenRotation_, sizeof rotation) == 0 &&
                       std::memcmp(&scale, &seenScale_, sizeof scale) == 0;
    shapeVersion_ = t.poseVersion();
    if (!moved) {
        seenFieldsVersion_ = fieldsVersion_;
        seenRotation_ = rotation;
        seenScale_ = scale;
    }
    placeShape(t.position(), rotation, scale, moved, shape_, bounds_);
    ++shapeStamp_;
    shapeKnown_ = true;
}

Rigidbody* Collider::attachedRigidbody() const { return getComponentInParent<Rigidbody>(); }

void Collider::onEnable() { PhysicsWorld::of(world()).add(*this); }

void Collider::onDisable() {
    if (auto* physics = world().findState<PhysicsWorld>()) physics->remove(*this);
}

}  // namespace eng
