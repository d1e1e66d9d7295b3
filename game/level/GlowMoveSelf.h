#pragma once
// GlowMoveSelf: a decorative glow that remembers where it was placed; a finished pass schedules
// the next one after `delay` seconds, and hiding the glow drops the scheduled pass.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace yb {

class GlowMoveSelf : public eng::Component {
public:
    float delay = 1.0f;  // seconds between passes
    eng::Vec3 startPos{0.0f};

    void OnFinished();
    void PlayTween() {}

    void awake() override;
    void onDisable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
