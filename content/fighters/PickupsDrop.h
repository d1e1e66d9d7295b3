#pragma once
// PickupsDrop: lets loose pieces (broken weapons, crate planks) fall to the floor below them
// without taking part in physics, so they never push the fighters around.
#include "engine/core/Component.h"

namespace yb::content {

class PickupsDrop : public eng::Component {
public:
    static constexpr float Gravity = 9.81f;      // m/s^2
    static constexpr float ProbeLength = 20.0f;  // m looked down for the floor

    float speedY = 0.0f;  // m/s, up is positive
    float spinDegreesPerSecond = 0.0f;

    void start() override;
    void update() override;

private:
    float floorY_ = 0.0f;
};

}  // namespace yb::content
