#pragma once
// EnemyManager: the registry of every enemy that has started and not died, kept for the whole
// run (EnemyManager::of(world)). It hands out tactics so that only MaxAttackers enemies close
// in on the player at once while the others keep a medium distance.
#include <vector>

#include "engine/core/Ref.h"
#include "game/fighting/enemies/ENEMYTACTIC.h"
#include "game/fighting/enemies/EnemyRoster.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb {

class EnemyAI;

class EnemyManager final : public EnemyRoster {
public:
    static constexpr int DefaultMaxAttackers = 3;

    explicit EnemyManager(eng::World& world) : world_(world) {}
    static EnemyManager& of(eng::World& world);

    std::vector<eng::Ref<EnemyAI>> enemyList;      // in start order
    std::vector<eng::Ref<EnemyAI>> activeEnemies;  // rebuilt by getActiveEnemies
    std::vector<eng::Ref<EnemyAI>> enemiesAttackingPlayer;  // kept empty

    // An enemy joins on its first frame; entries whose objects are gone are dropped first.
    // Returns its index in the list.
    int addEnemy(EnemyAI& enemy) override;
    int listedCount() const override;
    // The listed enemies that still exist and whose objects are active, in list order.
    const std::vector<eng::Ref<EnemyAI>>& getActiveEnemies() override;
    // The same test without building the list, for onlookers that ask every frame: the enemy
    // an entry of enemyList names if it counts as active, else null.
    static EnemyAI* activeOrNull(const eng::Ref<EnemyAI>& entry);
    int activeCount() const;
    void RemoveEnemyFromList(eng::GameObject* enemy) override;
    // The first MaxEnemyAttacking active enemies engage, all others keep a medium distance.
    void SetEnemyTactics();
    // That enemy engages; the first other active enemy falls back to a medium distance.
    void setAgressive(eng::GameObject* enemy) override;
    void ForceEnemyTactic(ENEMYTACTIC tactic);
    void DisableAllEnemyAIs();
    void PlayerHasDied();
    // MaxAttackers of the scene's first wave system; 3 without one.
    int MaxEnemyAttacking() const;

private:
    eng::World& world_;
};

}  // namespace yb
