#pragma once
// SphereCollider: a ball of `radius` around `center`; the largest scale axis scales it.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    SphereCollider() { watchShapeFields(&radius, 1); }
    float radius = 0.5f;
    Shape worldShape() const override;
};

}  // namespace eng
