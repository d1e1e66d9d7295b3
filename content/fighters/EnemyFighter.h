#pragma once
// The enemy models: what content/data/enemies.json says about each one (look, health, speeds,
// tactics ranges, block chance, attack list and clip timings), the animator controller built
// from it, and two templates per model: the unit ("EnemyThug") that the waves place, and its
// visual model ("EnemyThugModel") that the unit's EnemyAI instantiates by modelName.
#include <memory>
#include <string>
#include <vector>

#include "content/fighters/BodyPose.h"
#include "game/fighting/health/DamageObject.h"

namespace eng {
class World;
class GameObject;
class AnimatorController;
}  // namespace eng

namespace yb { class EnemyAI; }

namespace yb::content {

// One attack of an enemy: the record its EnemyActions uses, where its clip shows the blow, and
// which move the body makes.
struct EnemyAttackSpec {
    DamageObject damage;
    float impact = 0.18f;       // s into the clip: the blow lands (Check4Hit)
    std::string move = "jab";   // jab, cross, hook, uppercut, kick, slam
};

enum class EnemyHeadwear { None, Bandana, Helmet, Cap };

struct EnemyFighterSpec {
    std::string templateName = "EnemyThug";
    std::string displayName = "Thug";
    FighterLook look{{0.85f, 0.15f, 0.15f, 1.0f}, {0.86f, 0.66f, 0.52f, 1.0f}, {0.45f, 0.45f, 0.48f, 1.0f},
                     {0.18f, 0.2f, 0.32f, 1.0f}};
    EnemyHeadwear headwear = EnemyHeadwear::Bandana;

    int hp = 12;
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float attackInterval = 1.2f;
    float defendChance = 0.0f;  // percent
    float hitRecoveryTime = 0.4f;
    float standUpTime = 1.1f;
    float KnockdownTimeout = 1.0f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float hitZRange = 2.0f;
    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2.0f;
    float midRangeDistance = 3.0f;
    float farRangeDistance = 4.5f;
    float sightDistance = 10.0f;
    float zSpreadMultiplier = 0.6f;
    float lookaheadDistance = 0.3f;
    bool PickRandomAttack = false;
    bool canDefendDuringAttack = false;
    bool AttackPlayerAirborne = false;
    std::vector<EnemyAttackSpec> attacks;
};

inline constexpr const char* EnemyNamesResource = "EnemyNames";
// The model template of a unit template: "EnemyThug" -> "EnemyThugModel".
std::string enemyModelTemplate(const std::string& unitTemplate);

// The three built-in models: a quick thug, a blocker and a heavy hitter with a knock-down blow.
std::vector<EnemyFighterSpec> defaultEnemyFighters();
// Every model of content/data/enemies.json (the built-in ones when the file is missing).
std::vector<EnemyFighterSpec> loadEnemyFighters(eng::World& world);
std::shared_ptr<eng::AnimatorController> buildEnemyAnimator(const EnemyFighterSpec& spec);
// Turns `root` into an enemy unit: body, capsule, health and AI (its model comes by name).
void buildEnemyFighter(eng::GameObject& root, const EnemyFighterSpec& spec);
// The visual model: animator, animation driver, readable body with its pose, blob shadow.
void buildEnemyModel(eng::GameObject& model, const EnemyFighterSpec& spec);
// Makes a placed enemy tougher: health and every blow's damage scaled (at least 1).
// How a stage's enemies differ from their model: tougher, harder hitting, quicker, more
// eager to strike and to block.
struct EnemyTuning {
    float health = 1.0f;
    float damage = 1.0f;
    float speed = 1.0f;
    float attackInterval = 1.0f;
    float defendChanceBonus = 0.0f;  // percentage points
};

void scaleEnemy(EnemyAI& enemy, float healthScale, float damageScale);
// The stage's scales on top of the model: health and damage, then speeds, attack interval and
// block chance (never above MaxDefendChance percent).
inline constexpr float MaxDefendChance = 80.0f;
void tuneEnemy(EnemyAI& enemy, const EnemyTuning& tuning);
// Registers the unit and model templates of every model of the data file.
void registerEnemyTemplates(eng::World& world);

}  // namespace yb::content
