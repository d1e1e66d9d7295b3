#include "game/fighting/scene/FightScene.h"

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/level/GameSceneController.h"

namespace yb {

GameSceneController* FightScene::controller(eng::World& world) {
    if (GameController* hub = GameController::existing(world))
        if (GameSceneController* c = hub->gameSceneController.get()) return c;
    return world.findObjectOfType<GameSceneController>();
}

bool FightScene::playerMayAct(eng::World& world) {
    const GameSceneController* c = controller(world);
    return !c || (c->isGameStarted && !c->isGameOver);
}

}  // namespace yb
