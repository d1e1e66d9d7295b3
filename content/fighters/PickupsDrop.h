#pragma once
// PickupsDrop: lets loose pieces (broken weapons, crate planks) fall to the floor below them
// without taking part in physics, so they never push the fighters around. Each activation
// starts the fall over from the piece's built place, so recycled remains fall like new ones.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace yb::content {

class PickupsDrop : public eng::Component {
public:
    static constexpr float Gravity = 9.81f;      // m/s^2
    static constexpr float ProbeLength = 20.0f;  // m looked down for the floor

    float speedY = 0.0f;  // m/s, up is positive
    float spinDegreesPerSecond = 0.0f;

    void onEnable() override;
    void update() override;

private:
    bool armed_ = false;  // the built place and launch speed below are known
    eng::Vec3 builtPosition_{0.0f};
    eng::Quat builtRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float launchSpeedY_ = 0.0f;
    float floorY_ = 0.0f;
};

}  // namespace yb::content
