#pragma once
// Collider: the volume of an object for contacts, triggers and queries. It takes part while
// its component is enabled and its object active (it joins the PhysicsWorld on enable and
// leaves on disable or destroy). Its layer is the object's layer, read at each use.
#include <cstdint>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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
    // In the object's local space. The shape's fields are set through the collider, so that
    // its cached shape and the physics' query index hear of each change.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c) { setShapeField(center_, c); }

    bool isEnabled() const { return enabled(); }
    // World-space axis-aligned box around the collider.
    Bounds bounds() const { return worldShape().bounds(); }
    // The body this collider moves with: a Rigidbody on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;
    virtual Shape worldShape() const = 0;
    // worldShape() and its bounds, worked out again only when the object's pose or one of the
    // collider's own fields has changed since the last call (queries ask for them often).
    const Shape& cachedShape() const {
        if (!shapeCurrent()) refreshShape();
        return shape_;
    }
    const Bounds& cachedBounds() const {
        if (!shapeCurrent()) refreshShape();
        return bounds_;
    }

    // Joining and leaving the PhysicsWorld: not for overriding.
    void onEnable() final;
    void onDisable() final;

protected:
    // Works out the world shape and its bounds for the object at `position`, turned and scaled
    // as given. `moved` says only the position has changed since the last call (rotation,
    // scale and fields are the same to the bit), so whatever depends on them alone may be kept.
    virtual void placeShape(const Vec3& position, const Quat& rotation, const Vec3& scale, bool moved, Shape& shape,
                            Bounds& bounds) const = 0;
    // Every field the shape is worked out from is set through this: a value that differs in
    // any bit makes the cached shape stale.
    template <class T>
    void setShapeField(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        shapeFieldsChanged();
    }

private:
    friend class PhysicsWorld;
    friend class QueryIndex;
    friend class BodySolver;
    friend class TriggerSweep;
    // The cached shape still matches the pose and the fields.
    bool shapeCurrent() const {
        return shapeKnown_ && gameObject().transform().poseVersion() == shapeVersion_ &&
               fieldsVersion_ == seenFieldsVersion_;
    }
    void shapeFieldsChanged();
    void refreshShape() const;

    int physicsIndex_ = -1;  // slot in the PhysicsWorld while registered
    mutable Shape shape_;
    mutable Bounds bounds_;
    mutable Quat seenRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // the world rotation and scale shape_ was placed with
    mutable Vec3 seenScale_{1.0f};
    mutable uint32_t shapeVersion_ = 0;
    mutable uint32_t shapeStamp_ = 0;  // goes up each time the shape is worked out again
    uint32_t fieldsVersion_ = 0;       // goes up at each change of a shape field
    mutable uint32_t seenFieldsVersion_ = 0;
    mutable bool shapeKnown_ = false;
    // Where the physics' query index has filed this collider: grid cells lo to hi on x and z,
    // or among the large ones; and whether it waits to be filed again.
    bool filed_ = false;
    bool filedLarge_ = false;
    bool queryDirty_ = false;
    uint32_t filedLayerBit_ = 0;
    int32_t cellLo_[2] = {0, 0};
    int32_t cellHi_[2] = {-1, -1};
    Vec3 center_{0.0f};
};

}  // namespace eng
