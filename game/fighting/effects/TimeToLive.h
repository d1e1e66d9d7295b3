#pragma once
// TimeToLive: removes its object a fixed time after it was created (effects, one-shot sounds).
// On a recycled object it counts again from each re-activation.
#include "engine/core/Component.h"

namespace yb {

class TimeToLive : public eng::Component {
public:
    TimeToLive() = default;
    explicit TimeToLive(float lifeTime) : LifeTime(lifeTime) {}

    float LifeTime = 1.0f;  // seconds of game time

    void DestroyGO();
    void awake() override;
    void onEnable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
