#pragma once
// Collider: the volume of an object for contacts, triggers and queries. It takes part while
// its component is enabled and its object active (it joins the PhysicsWorld on enable and
// leaves on disable or destroy). Its layer is the object's layer, read at each use.
#include "engine/core/Component.h"
#include "engine/physics/Shape.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    // A trigger does not push anything; it reports onTriggerEnter/onTriggerExit to the
    // components of both objects when another collider starts or stops overlapping it
    // (one of the two must belong to a Rigidbody).
    bool isTrigger = false;
    Vec3 center{0.0f};  // in the object's local space

    bool isEnabled() const { return enabled(); }
    // World-space axis-aligned box around the collider.
    Bounds bounds() const { return worldShape().bounds(); }
    // The body this collider moves with: a Rigidbody on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;
    virtual Shape worldShape() const = 0;

    // Joining and leaving the PhysicsWorld: not for overriding.
    void onEnable() final;
    void onDisable() final;

private:
    friend class PhysicsWorld;
    int physicsIndex_ = -1;  // slot in the PhysicsWorld while registered
};

}  // namespace eng
