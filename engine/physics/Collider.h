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
    static constexpr int MaxShapeWords = 3;
    // Each collider kind names, from its constructor, the run of its own members (besides
    // `center`) that worldShape() reads: `words` 4-byte fields starting at `first`. The cache
    // compares them bit for bit, without a virtual call, on every query.
    void watchShapeFields(const void* first, int words);

private:
    friend class PhysicsWorld;
    // The cached shape still matches the pose and the fields.
    bool shapeCurrent() const {
        return shapeKnown_ && gameObject().transform().poseVersion() == shapeVersion_ && fieldsSeen();
    }
    // The collider's own fields are, to the bit, those the cached shape was worked out from.
    bool fieldsSeen() const {
        if (std::memcmp(&center, seenCenter_, sizeof seenCenter_) != 0) return false;
        const char* fields = reinterpret_cast<const char*>(this) + fieldsOffset_;
        for (int i = 0; i < fieldWords_; ++i) {
            uint32_t w;
            std::memcpy(&w, fields + 4 * i, 4);
            if (w != seenFields_[i]) return false;
        }
        return true;
    }
    void refreshShape() const;

    int physicsIndex_ = -1;  // slot in the PhysicsWorld while registered
    mutable Shape shape_;
    mutable Bounds bounds_;
    mutable Quat seenRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // the world rotation and scale shape_ was placed with
    mutable Vec3 seenScale_{1.0f};
    mutable float seenCenter_[3] = {};
    mutable uint32_t seenFields_[MaxShapeWords] = {};
    mutable uint32_t shapeVersion_ = 0;
    mutable uint32_t shapeStamp_ = 0;  // goes up each time the shape is worked out again
    mutable bool shapeKnown_ = false;
    uint16_t fieldsOffset_ = 0;  // from this Collider to the watched fields
    uint8_t fieldWords_ = 0;
};

}  // namespace eng
