#pragma once
// SphereCollider: a ball of `radius` around `center`; the largest scale axis scales it.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Shape worldShape() const override;

protected:
    int shapeFields(float* out) const override;
};

}  // namespace eng
