#pragma once
// KillBox: a trigger volume under the arena's edges. Whatever falls in is removed; a fallen
// player or enemy can also restart the fight, behind a short fade.
#include "engine/core/Component.h"

namespace yb {

class KillBox : public eng::Component {
public:
    static constexpr float RestartFadeSeconds = 0.7f;

    bool RestartOnPlayerKill = false;
    bool RestartOnEnemyKill = false;

    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine RestartScene();
    bool restarting_ = false;
};

}  // namespace yb
