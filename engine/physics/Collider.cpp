#include "engine/physics/Collider.h"

#include <cassert>
#include <cstddef>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::watchShapeFields(const void* first, int words) {
    const std::ptrdiff_t offset = static_cast<const char*>(first) - reinterpret_cast<const char*>(this);
    assert(offset >= 0 && offset <= UINT16_MAX && words >= 0 && words <= MaxShapeWords);
    fieldsOffset_ = static_cast<uint16_t>(offset);
    fieldWords_ = static_cast<uint8_t>(words);
}

void Collider::refreshShape() const {
    shapeVersion_ = gameObject().transform().poseVersion();
    std::memcpy(seenCenter_, &center, sizeof seenCenter_);
    std::memcpy(seenFields_, reinterpret_cast<const char*>(this) + fieldsOffset_, 4u * fieldWords_);
    shape_ = worldShape();
    bounds_ = shape_.bounds();
    ++shapeStamp_;
    shapeKnown_ = true;
}

Rigidbody* Collider::attachedRigidbody() const { return getComponentInParent<Rigidbody>(); }

void Collider::onEnable() { PhysicsWorld::of(world()).add(*this); }

void Collider::onDisable() {
    if (auto* physics = world().findState<PhysicsWorld>()) physics->remove(*this);
}

}  // namespace eng
