#pragma once
// SphereCollider: a ball of `radius` around `center`; the largest scale axis scales it.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r) { setShapeField(radius_, r); }
    Shape worldShape() const override;

protected:
    void placeShape(const Vec3& position, const Quat& rotation, const Vec3& scale, bool moved, Shape& shape,
                    Bounds& bounds) const override;

private:
    // `offset`: the centre from the object's origin, turned and scaled.
    Shape shapeAt(const Vec3& position, const Quat& rotation, const Vec3& scale, Vec3& offset) const;
    Vec3 centreAt(const Vec3& position, const Vec3& offset) const {
        return center() == Vec3(0.0f) ? position : position + offset;
    }
    float radius_ = 0.5f;
    mutable Vec3 offset_{0.0f};  // of the cached shape
};

}  // namespace eng
