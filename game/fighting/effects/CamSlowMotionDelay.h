#pragma once
// CamSlowMotionDelay: the fight's short slow motion. It lowers the game clock's time scale and
// restores it after a span of real time, so the slow motion itself is not stretched.
#include "engine/core/Component.h"

namespace eng { class World; }

namespace yb {

class CamSlowMotionDelay : public eng::Component {
public:
    float slowMotionTimeScale = 0.2f;

    // A second call while one runs starts over, counting its duration from this call.
    void StartSlowMotionDelay(float duration);
    bool running() const { return running_ != 0; }

    // The slow motion on the scene's main camera, when it has one.
    static CamSlowMotionDelay* ofMainCamera(eng::World& world);
    static void StartOnMainCamera(eng::World& world, float duration);

    void onDisable() override;

private:
    eng::Routine SlowMotion(float duration);
    void restoreTimeScale();
    eng::RoutineId running_ = 0;
};

}  // namespace yb
