/*
 * Picks the selected stage's wave system and activates its object, which lets its waves begin.
 * Without a GameController, lvl keeps its present value.
 */
#include "game/fighting/waves/EnemyWaveSystemManager.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/fighting/waves/EnemyWaveSystem.h"

namespace yb {

void EnemyWaveSystemManager::SetWaveSystem() {
    if (GameController* hub = GameController::existing(world())) lvl = hub->SelectedLevel;
    EnemyWaveSystem* waves = current();
    if (!waves) {
        world().log().warning("no enemy wave system for stage " + std::to_string(lvl));
        return;
    }
    waves->gameObject().setActive(true);
}

EnemyWaveSystem* EnemyWaveSystemManager::current() const {
    // Stages count from 1: with three systems, lvl 3 reads index 2, while 0 and 4 give null.
    if (lvl < 1 || lvl > static_cast<int32_t>(levelEnemyWaveSystem.size())) return nullptr;
    return levelEnemyWaveSystem[static_cast<size_t>(lvl - 1)].get();
}

}  // namespace yb
