#pragma once
// HealthPickup: heals a player who comes within reach, then disappears. It looks for the
// players once, on its first frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Resources.h"

namespace yb {

class HealthPickup : public eng::Component {
public:
    static constexpr int32_t MinBonusPoints = 10;  // collectable points, inclusive
    static constexpr int32_t MaxBonusPoints = 29;

    int32_t RestoreHP = 1;
    std::string pickupSFX;
    eng::Template pickupEffect;
    float pickUpRange = 1.0f;
    std::vector<eng::Ref<eng::GameObject>> Players;

    void AddHealthToPlayer(eng::GameObject& player);

    void start() override;
    void lateUpdate() override;  // after every frame's updates

private:
    bool used_ = false;
};

}  // namespace yb
