#pragma once
// FightLevel: what the fight may read of the level that runs it and the few things it may tell
// it. The level's scene controller derives from it and keeps these fields; the fight reaches it
// through FightScene, so fight code never names the level's own classes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class FightLevel : public eng::Component {
public:
    bool isGameOver = false;
    bool isGameStarted = false;
    bool isGameCompleted = false;
    int32_t destructionPoints = 0;  // props broken, paid out at the level's end
    int32_t collectablePoints = 0;  // pick-ups taken
    eng::Ref<eng::GameObject> playerObj;

    // The player was knocked out: false when the level was already won (nothing ends then).
    virtual bool PlayerDefeated() = 0;
    // The last wave fell: the level is won.
    virtual void GameComplete() = 0;
    // The player goes on after game over; t is extra time for the level clock.
    virtual void retryGame(float t) = 0;
};

}  // namespace yb
