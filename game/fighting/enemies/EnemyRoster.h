#pragma once
// EnemyRoster: what an enemy asks of the run's enemy registry: to join it as it starts, how many
// are listed (its depth lane depends on it), the others still fighting, to be the one that
// closes in, and to leave it as it dies. The registry (EnemyManager) answers, so the enemy's
// brain and body do not include the registry that steers them.
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb {

class EnemyAI;

class EnemyRoster {
public:
    // The run's registry.
    static EnemyRoster& of(eng::World& world);

    // Returns the enemy's index in the list.
    virtual int addEnemy(EnemyAI& enemy) = 0;
    virtual int listedCount() const = 0;
    virtual const std::vector<eng::Ref<EnemyAI>>& getActiveEnemies() = 0;
    virtual void setAgressive(eng::GameObject* enemy) = 0;
    virtual void RemoveEnemyFromList(eng::GameObject* enemy) = 0;

protected:
    ~EnemyRoster() = default;
};

}  // namespace yb
