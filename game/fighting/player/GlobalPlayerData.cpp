/*
 * Hands out the one record kept in the world's state.
 */
#include "game/fighting/player/GlobalPlayerData.h"

#include "engine/core/World.h"

namespace yb {

GlobalPlayerData& GlobalPlayerData::of(eng::World& world) { return world.state<GlobalPlayerData>(); }

}  // namespace yb
