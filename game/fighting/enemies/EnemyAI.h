#pragma once
// EnemyAI: decides every frame what an idle or walking enemy does next: walk by its tactic,
// keep a distance, stand still, or attack once its attack interval has passed. It acts only
// while the fight runs (started and not over) and dies on the "Death" message.
#include <string>
#include <vector>

#include "game/fighting/enemies/EnemyActions.h"

namespace yb {

class EnemyAI final : public EnemyActions {
public:
    static constexpr float ZSpreadDelay = 0.1f;  // s after the first frame

    bool enableAI = false;
    std::vector<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};
    std::string modelName;  // resource holding the enemy's visual model
    eng::Ref<eng::GameObject> enemyModel;

    void SetEnemyTactic(ENEMYTACTIC tactic) { enemyTactic = tactic; }
    RANGE GetDistanceToTarget();
    void SetZSpread();
    void AI();
    void Death();

    void awake() override;
    void start() override;
    void update() override;

protected:
    void registerCalls() override;

private:
    void walkByTactic(bool cliffAhead);
    bool fightRunning() const;
    void holdStill();
    int spreadIndex_ = 0;
};

}  // namespace yb
