#pragma once
// FightScene: how fight props and fighters reach the level's scene controller (through the
// hub when it has one, else by searching the scene). Null when there is none: every caller
// then skips its part of the work.
namespace eng { class World; }

namespace yb {

class GameSceneController;

class FightScene {
public:
    static GameSceneController* controller(eng::World& world);
    // The player acts only while the level runs: not before "fight on" nor once it is over
    // (until a continue). Without a level controller he always may.
    static bool playerMayAct(eng::World& world);
};

}  // namespace yb
