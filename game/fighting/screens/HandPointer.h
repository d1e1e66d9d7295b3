#pragma once
// HandPointer: the HUD hint that tells the player to walk on once a wave is cleared. It pulses
// with a period of 1 / speed seconds until the next wave starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighting/effects/KeyframeCurve.h"

namespace eng { class Image; }

namespace yb {

class HandPointer : public eng::Component {
public:
    eng::Ref<eng::Image> sprite;
    float speed = 0.8f;             // pulses per second
    float delayBeforeStart = 1.0f;  // s
    std::string sfx;
    KeyframeCurve alphaCurve;       // alpha over one pulse, 0..1
    bool HandActive = false;
    float t = 0.0f;
    float startTime = 0.0f;

    void ActivateHandPointer();
    void DeActivateHandPointer();

    void awake() override;
    void update() override;
};

}  // namespace yb
