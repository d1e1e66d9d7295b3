#pragma once
// BoxCollider: a box of `size` around `center`, turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& s) { setShapeField(size_, s); }
    Shape worldShape() const override;

protected:
    void placeShape(const Vec3& position, const Quat& rotation, const Vec3& scale, bool moved, Shape& shape,
                    Bounds& bounds) const override;

private:
    // `offset`: the centre from the object's origin, turned and scaled.
    Shape shapeAt(const Vec3& position, const Quat& rotation, const Vec3& scale, Vec3& offset) const;
    Vec3 size_{1.0f};
    mutable Vec3 offset_{0.0f};  // of the cached shape
};

}  // namespace eng
