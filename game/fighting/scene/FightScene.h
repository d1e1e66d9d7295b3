#pragma once
// FightScene: how fight props and fighters reach the level that runs the fight. The level's
// controller registers itself when it wakes; without a registered one the scene is searched.
// Null when there is none: every caller then skips its part of the work.
namespace eng { class World; }

namespace yb {

class FightLevel;

class FightScene {
public:
    // Called by the level's controller as it wakes (the last one woken is the fight's level).
    static void registerLevel(eng::World& world, FightLevel* level);
    // The registered level, else any active one in the scene.
    static FightLevel* controller(eng::World& world);
    // The registered level only.
    static FightLevel* registered(eng::World& world);
    // The player acts only while the level runs: not before "fight on" nor once it is over
    // (until a continue). Without a level controller he always may.
    static bool playerMayAct(eng::World& world);
};

}  // namespace yb
