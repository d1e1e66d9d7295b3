#pragma once
// CapsuleCollider: a capsule of total `height` (caps included) and `radius` around `center`,
// its long axis along the object's local x (0), y (1) or z (2).
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r) { setShapeField(radius_, r); }
    float height() const { return height_; }
    void setHeight(float h) { setShapeField(height_, h); }
    int direction() const { return direction_; }
    void setDirection(int axis) { setShapeField(direction_, axis); }
    Shape worldShape() const override;

protected:
    void placeShape(const Vec3& position, const Quat& rotation, const Vec3& scale, bool moved, Shape& shape,
                    Bounds& bounds) const override;

private:
    // What the shape takes from the rotation, the scale and the fields, besides its radius.
    struct Pose {
        Vec3 offset{0.0f};  // the centre from the object's origin, turned and scaled
        Vec3 dir{0.0f};     // the long axis in world space
        float halfSegment = 0.0f;
    };
    Shape shapeAt(const Vec3& position, const Quat& rotation, const Vec3& scale, Pose& pose) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    mutable Pose pose_;  // of the cached shape
};

}  // namespace eng
