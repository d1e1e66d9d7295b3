#pragma once
// BoxCollider: a box of `size` around `center`, turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    BoxCollider() { watchShapeFields(&size, 3); }
    Vec3 size{1.0f};
    Shape worldShape() const override;
};

}  // namespace eng
