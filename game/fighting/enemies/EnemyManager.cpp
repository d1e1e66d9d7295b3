/*
 * Keeps the run's list of enemies and decides which of them press the attack. An enemy is appended
 * when it starts and taken out by its object when it dies; its place among the active entries
 * settles its tactic. That active list is one shared buffer, refilled by each getActiveEnemies
 * call, so a loop over it must not cause another such call.
 */
#include "game/fighting/enemies/EnemyManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/waves/EnemyWaveSystem.h"

namespace yb {

EnemyManager& EnemyManager::of(eng::World& world) { return world.state<EnemyManager>(); }
EnemyRoster& EnemyRoster::of(eng::World& world) { return EnemyManager::of(world); }

int EnemyManager::addEnemy(EnemyAI& enemy) {
    // Enemies whose objects went with an earlier scene would skew the depth lanes of new ones.
    enemyList.erase(std::remove_if(enemyList.begin(), enemyList.end(), [](const eng::Ref<EnemyAI>& e) { return !e; }),
                    enemyList.end());
    enemyList.push_back(&enemy);
    // Taken after the purge, so with two live entries and one dead one the new enemy gets index 2.
    // Later removals can shift it.
    return static_cast<int>(enemyList.size()) - 1;
}

int EnemyManager::listedCount() const { return static_cast<int>(enemyList.size()); }

EnemyAI* EnemyManager::activeOrNull(const eng::Ref<EnemyAI>& entry) {
    EnemyAI* ai = entry.get();
    return ai && ai->gameObject().activeInHierarchy() ? ai : nullptr;
}

const std::vector<eng::Ref<EnemyAI>>& EnemyManager::getActiveEnemies() {
    activeEnemies.clear();
    for (const eng::Ref<EnemyAI>& e : enemyList)
        if (activeOrNull(e)) activeEnemies.push_back(e);
    return activeEnemies;
}

int EnemyManager::activeCount() const {
    int count = 0;
    for (const eng::Ref<EnemyAI>& e : enemyList)
        if (activeOrNull(e)) ++count;
    return count;
}

void EnemyManager::RemoveEnemyFromList(eng::GameObject* enemy) {
    // An entry whose enemy is already gone has no object to compare, so it stays until the next
    // addEnemy drops it.
    enemyList.erase(std::remove_if(enemyList.begin(), enemyList.end(),
                                   [enemy](const eng::Ref<EnemyAI>& e) { return e && &e->gameObject() == enemy; }),
                    enemyList.end());
    // Removal moves later enemies up: with a limit of 3, the fourth active enemy engages once one
    // of the first three leaves.
    SetEnemyTactics();
}

int EnemyManager::MaxEnemyAttacking() const {
    if (auto* waves = world_.findObjectOfType<EnemyWaveSystem>()) return waves->MaxAttackers;
    return DefaultMaxAttackers;
}

void EnemyManager::SetEnemyTactics() {
    getActiveEnemies();
    const int maxAttackers = MaxEnemyAttacking();
    for (size_t i = 0; i < activeEnemies.size(); ++i)
        if (EnemyAI* ai = activeEnemies[i].get())
            ai->SetEnemyTactic(static_cast<int>(i) < maxAttackers ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE);
}

void EnemyManager::setAgressive(eng::GameObject* enemy) {
    if (!enemy) return;
    if (auto* hit = enemy->getComponent<EnemyAI>()) hit->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
    getActiveEnemies();
    // The enemy that falls back is picked by list order, not by its present tactic.
    for (const eng::Ref<EnemyAI>& e : activeEnemies) {
        EnemyAI* ai = e.get();
        if (!ai || &ai->gameObject() == enemy) continue;
        ai->SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
        return;
    }
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
    for (const eng::Ref<EnemyAI>& e : getActiveEnemies())
        if (EnemyAI* ai = e.get()) ai->SetEnemyTactic(tactic);
}

void EnemyManager::DisableAllEnemyAIs() {
    for (const eng::Ref<EnemyAI>& e : getActiveEnemies())
        if (EnemyAI* ai = e.get()) ai->enableAI = false;
}

void EnemyManager::PlayerHasDied() {
    // The switch-off walks enemyList, so it has to come before the clear.
    DisableAllEnemyAIs();
    enemyList.clear();
}

}  // namespace yb
