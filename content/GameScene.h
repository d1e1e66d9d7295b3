#pragma once
// The fight scene "Game": the scene controller, the long-lived managers a direct start needs,
// the floor of missions 2 and 3 (mission 1 fights in "Arena_Yard", loaded on top), the player
// spawn point with one position per stage, the 22 stages' wave systems, the fight camera, the
// input manager, the sound player and the fight's whole interface.
#include "engine/core/World.h"

namespace yb::content {

void buildGameScene(eng::World& world);

// The object templates the fight instantiates (fighters, pick-ups, effects, camera, pop-ups),
// each registered once per World.
void registerFightTemplates(eng::World& world);

}  // namespace yb::content
