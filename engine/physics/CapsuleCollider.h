#pragma once
// CapsuleCollider: a capsule of total `height` (caps included) and `radius` around `center`,
// its long axis along the object's local x (0), y (1) or z (2).
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() { watchShapeFields(&radius, 3); }
    // The shape cache watches these three as one run: keep them together and in this order.
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    Shape worldShape() const override;
};

}  // namespace eng
