/*
 * Finds the level that runs the fight, through a reference kept in world state or else by a scene
 * search, and derives from its flags whether the player may act.
 */
#include "game/fighting/scene/FightScene.h"

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/fighting/scene/FightLevel.h"

namespace yb {

namespace {
struct RegisteredLevel {
    eng::Ref<FightLevel> level;
};
}  // namespace

void FightScene::registerLevel(eng::World& world, FightLevel* level) {
    world.state<RegisteredLevel>().level = level;
}

// Looked up without creating the record: a fight frame allocates nothing.
FightLevel* FightScene::registered(eng::World& world) {
    const RegisteredLevel* r = world.findState<RegisteredLevel>();
    return r ? r->level.get() : nullptr;
}

FightLevel* FightScene::controller(eng::World& world) {
    if (FightLevel* level = registered(world)) return level;
    // The result is not stored, so the search repeats on each call while no level is registered.
    return world.findObjectOfType<FightLevel>();
}

bool FightScene::playerMayAct(eng::World& world) {
    const FightLevel* c = controller(world);
    return !c || (c->isGameStarted && !c->isGameOver);
}

}  // namespace yb
