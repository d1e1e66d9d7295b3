#pragma once
// EnemyActions: the body of an enemy. It walks toward or away from its target, attacks from
// its attack list, blocks by chance, reels from hits, is knocked down, is hit on the ground,
// stands up and dies. What to do each frame is EnemyAI's decision (it derives from this).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/fighting/units/DIRECTION.h"
#include "game/fighting/health/DamageObject.h"
#include "game/fighting/enemies/ENEMYTACTIC.h"
#include "game/fighting/health/IDamagable.h"
#include "game/fighting/enemies/RANGE.h"
#include "game/fighting/units/UNITSTATE.h"
#include "game/fighting/scene/FightEvent.h"

namespace eng {
class Rigidbody;
class CapsuleCollider;
class Collider;
class World;
}  // namespace eng

namespace yb {

class UnitAnimator;

// OnUnitDestroy: raised with an enemy's object when it dies.
using UnitEvent = FightEvent<eng::GameObject*>;
using UnitEventHandler = UnitEvent::Callback;

class EnemyActions : public eng::Component, public IDamagable<DamageObject> {
public:
    static constexpr const char* NamesListMissing =
        "no list of names was found, please create 'EnemyNames.txt' that contains a list of enemy names and put it in "
        "the 'Resources' folder.";
    static constexpr int MaxNameDraws = 100;
    static constexpr float HitShake = 0.1f;
    // A knock-down blow (the power punch, a combo's last punch) lands harder on screen too.
    static constexpr float HeavyHitShake = 0.28f;
    static constexpr const char* HitEffectName = "HitEffect";
    static constexpr const char* HeavyHitEffectName = "HeavyHitEffect";
    static constexpr float LandingShake = 0.3f;
    static constexpr float HitSlowMotionSeconds = 0.2f;
    static constexpr float DeathFlickerDelay = 2.0f;  // s the body lies before it blinks away

    eng::Ref<eng::GameObject> target;
    eng::Ref<UnitAnimator> animator;
    eng::Ref<eng::GameObject> GFX;
    eng::Ref<eng::Rigidbody> rb;
    eng::Ref<eng::CapsuleCollider> capsule;
    std::vector<DamageObject> AttackList;
    bool PickRandomAttack = false;
    float hitZRange = 2.0f;
    float defendChance = 0.0f;  // percent
    float hitRecoveryTime = 0.4f;
    float standUpTime = 1.1f;
    bool canDefendDuringAttack = false;
    bool AttackPlayerAirborne = false;
    DamageObject* lastAttack = nullptr;  // an entry of AttackList
    int32_t AttackCounter = 0;
    bool canHitEnemies = false;
    bool canHitDestroyableObjects = false;
    float lastAttackTime = 0.0f;
    bool pickARandomName = false;
    std::optional<std::string> enemyNamesList;  // the names text, one per line
    std::string enemyName;
    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2.0f;
    float midRangeDistance = 3.0f;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1.0f;
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float sightDistance = 10.0f;
    float attackInterval = 1.2f;
    float rotationSpeed = 15.0f;  // rad/s
    float lookaheadDistance = 0.0f;
    bool ignoreCliffs = false;
    float KnockdownTimeout = 0.0f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    eng::LayerMask HitLayerMask;
    eng::LayerMask CollisionLayer;
    bool randomizeValues = true;
    float zSpreadMultiplier = 2.0f;
    RANGE range = RANGE::FARRANGE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    DIRECTION currentDirection = DIRECTION::Right;
    bool targetSpotted = false;
    bool cliffSpotted = false;
    bool wallspotted = false;
    bool isGrounded = false;
    bool isDead = false;
    eng::Vec3 moveDirection{0.0f};
    float distance = 0.0f;
    eng::Vec3 fixedVelocity{0.0f};
    bool updateVelocity = false;
    std::vector<UNITSTATE> NoMovementStates{UNITSTATE::DEATH, UNITSTATE::ATTACK, UNITSTATE::DEFEND,
                                            UNITSTATE::GROUNDHIT, UNITSTATE::HIT, UNITSTATE::IDLE,
                                            UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::STANDUP};
    std::vector<UNITSTATE> HitableStates{UNITSTATE::ATTACK, UNITSTATE::DEFEND, UNITSTATE::HIT,
                                         UNITSTATE::IDLE, UNITSTATE::KICK, UNITSTATE::PUNCH,
                                         UNITSTATE::STANDUP, UNITSTATE::WALK, UNITSTATE::KNOCKDOWNGROUNDED};
    float ZSpread = 0.0f;
    eng::Vec3 distanceToTarget{0.0f};
    std::vector<UNITSTATE> defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};

    // Raised with the enemy's object when it dies.
    static UnitEvent& OnUnitDestroy(eng::World& world);

    // --- IDamagable ------------------------------------------------------------------------------
    void Hit(const DamageObject& d) override;

    // --- Animation callbacks -----------------------------------------------------------------------
    void CheckForHit();
    void Ready();

    void ATTACK();
    void Defend();
    void Move(const eng::Vec3& direction, float speed);
    void WalkTo(float proximityRange, float movementMargin);
    void LookAtTarget(const eng::Vec3& targetPosition);
    void TurnToDir(DIRECTION d);
    bool IsGrounded();
    bool WallSpotted();
    bool PitfallSpotted();
    void SetVelocity(const eng::Vec3& velocity);
    // The named effect, else the plain hit effect when the scene lacks it.
    void ShowHitEffectAtPosition(const eng::Vec3& position, const char* effect = HitEffectName);
    void SetRandomValues();
    std::string GetRandomName();
    void GetName();
    eng::Routine KnockDownSequence(eng::Ref<eng::GameObject> inflictor);
    eng::Routine GroundHit();
    void DestroyUnit();

    bool inState(const std::vector<UNITSTATE>& states) const;
    void setState(UNITSTATE s) { enemyState = s; }

    void fixedUpdate() override;
    void lateUpdate() override;

protected:
    void registerCalls() override;
    // The first-frame set-up shared by every enemy (after the AI registered itself).
    void startActions();
    // Stops this enemy's routines and scheduled calls and its animation driver's routines.
    void stopEverything();
    float gravityStep() const;
    // A line "<name><what>" on the run's timeline and one more on its counter.
    void noteOnTimeline(std::string_view what, std::string_view counter);

    static constexpr size_t HitBufferRoom = 16;  // colliders in one attack box; more only grow it
    std::vector<eng::Collider*> hitBuffer_;

private:
    // The turn that faces each way along x (right, left), worked out on first use.
    const eng::Quat& facing(DIRECTION d);
    eng::Quat facing_[2]{};
    bool facingKnown_[2] = {false, false};
};

}  // namespace yb
