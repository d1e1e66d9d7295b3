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
    // worldShape() and its bounds, worked out again only when the object's pose or one of the
    // collider's own fields has changed since the last call (queries ask for them often).
    const Shape& cachedShape() const {
        refreshShape();
        return shape_;
    }
    const Bounds& cachedBounds() const {
        refreshShape();
        return bounds_;
    }

    // Joining and leaving the PhysicsWorld: not for overriding.
    void onEnable() final;
    void onDisable() final;

protected:
    static constexpr int MaxShapeFields = 4;
    // Writes the fields of the collider kind that worldShape() reads, besides `center`, and
    // returns how many.
    virtual int shapeFields(float* out) const = 0;

private:
    friend class PhysicsWorld;
    void refreshShape() const;

    int physicsIndex_ = -1;  // slot in the PhysicsWorld while registered
    mutable Shape shape_;
    mutable Bounds bounds_;
    mutable float shapeFields_[3 + MaxShapeFields] = {};
    mutable uint32_t shapeVersion_ = 0;
    mutable bool shapeKnown_ = false;
};

}  // namespace eng
