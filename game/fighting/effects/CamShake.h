#pragma once
// CamShake: shakes the main camera by moving its local offset along three curves. The fight
// camera rig moves the parent; this offset rides on top and returns to zero afterwards.
#include "engine/core/Component.h"
#include "game/fighting/effects/KeyframeCurve.h"

namespace eng { class World; }

namespace yb {

class CamShake : public eng::Component {
public:
    KeyframeCurve camShakeX;
    KeyframeCurve camShakeY;
    KeyframeCurve camShakeZ;
    float multiplier = 1.0f;
    bool randomize = false;  // flip each axis by a random sign per shake
    float time = 0.5f;

    // Starts a shake of the given intensity (0.1 a hit, 0.3 a knock-down landing, 0.25 a drop-in).
    void Shake(float intensity);
    eng::Routine DoShake(float scale);

    // The shake on the scene's main camera, when it has one; nothing otherwise.
    static CamShake* ofMainCamera(eng::World& world);
    static void ShakeMainCamera(eng::World& world, float intensity);

    void onDisable() override;

private:
    eng::RoutineId running_ = 0;
};

}  // namespace yb
