#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::refreshShape() const {
    float fields[3 + MaxShapeFields] = {center.x, center.y, center.z};
    const int n = 3 + shapeFields(fields + 3);
    const uint32_t version = transform().poseVersion();
    if (shapeKnown_ && version == shapeVersion_ && std::equal(fields, fields + n, shapeFields_)) return;
    shape_ = worldShape();
    bounds_ = shape_.bounds();
    shapeVersion_ = version;
    std::copy(fields, fields + n, shapeFields_);
    shapeKnown_ = true;
}

Rigidbody* Collider::attachedRigidbody() const { return getComponentInParent<Rigidbody>(); }

void Collider::onEnable() { PhysicsWorld::of(world()).add(*this); }

void Collider::onDisable() {
    if (auto* physics = world().findState<PhysicsWorld>()) physics->remove(*this);
}

}  // namespace eng
