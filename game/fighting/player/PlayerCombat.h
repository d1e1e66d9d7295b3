#pragma once
// PlayerCombat: the player's fighting brain. It turns combat input into attacks (punch and kick
// chains with buffered presses, the power punch, jump kicks, ground attacks on a downed enemy,
// weapon swings), tests the attack box when the animation says the blow lands, blocks, takes
// hits, is knocked down, dies and comes back after a continue. It shares the player's single
// state (UnitState) with PlayerMovement.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/fighting/units/DIRECTION.h"
#include "game/fighting/health/DamageObject.h"
#include "game/fighting/health/IDamagable.h"
#include "game/fighting/input/INPUTACTION.h"
#include "game/fighting/units/UNITSTATE.h"
#include "game/fighting/pickups/Weapon.h"

namespace eng {
class Rigidbody;
class Collider;
class Transform;
}  // namespace eng

namespace yb {

class UnitAnimator;
class UnitState;
class InputManager;
class PlayerMovement;

class PlayerCombat final : public eng::Component, public IDamagable<DamageObject> {
public:
    static constexpr float CheckHealthDelay = 1.4f;     // s after the first frame
    static constexpr float GameOverDelay = 3.0f;        // s from death to the "GameOver" screen
    static constexpr float PickupReadyDelay = 0.3f;     // s
    static constexpr float PickupItemDelay = 0.2f;      // s
    static constexpr float JumpKickStartDelay = 0.1f;   // s before the jump kick can connect
    static constexpr float HitShake = 0.1f;
    static constexpr float KnockdownLandShake = 0.3f;
    static constexpr float DropInShake = 0.25f;
    static constexpr float HitPushForce = 1.5f;
    static constexpr float SoundHeight = 1.0f;           // m above the origin for voices
    static constexpr float ContinueShiftX = 1.0f;        // m along +x after a continue
    static constexpr float ContinueViewMargin = 0.15f;   // of the view's width kept clear at each side
    static constexpr float ContinueLift = 10.0f;         // m, the drop back into the fight
    static constexpr float ContinueSettleTime = 1.5f;    // s after landing from a continue
    static constexpr float GroundRaySlack = 0.1f;        // m beyond the capsule's half height
    static constexpr int DefendYawLimit = 76;            // degrees past 180 that still face Left

    eng::Ref<eng::GameObject> weaponBone;  // the hand bone: weapons and projectiles start here
    eng::Ref<UnitAnimator> animator;
    eng::Ref<UnitState> playerState;
    eng::Ref<eng::Rigidbody> rb;
    float hitZRange = 2.0f;
    int32_t attackNum = -1;
    std::vector<DamageObject> PunchCombo;  // the third entry is also the power punch
    std::vector<DamageObject> KickCombo;
    DamageObject JumpKickData;
    DamageObject GroundPunchData;
    DamageObject GroundKickData;
    DamageObject* lastAttack = nullptr;  // the attack in progress (owned above or by the weapon)
    bool blockAttacksFromBehind = false;
    bool comboContinueOnHit = true;
    bool resetComboChainOnChangeCombo = false;
    bool invulnerableDuringJump = false;
    bool canTurnWhileDefending = false;
    float hitRecoveryTime = 0.4f;
    float hitThreshold = 0.2f;
    float hitKnockBackForce = 1.5f;
    float GroundAttackDistance = 1.5f;
    int32_t knockdownHitCount = 3;
    float KnockdownTimeout = 0.0f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float KnockdownStandUpTime = 0.8f;
    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string DeathVoiceSFX;
    std::string defenceHitSFX;
    eng::Ref<eng::GameObject> itemInRange;
    std::shared_ptr<Weapon> currentWeapon;
    bool continuePunchCombo = false;
    bool continueKickCombo = false;
    float lastAttackTime = 0.0f;
    bool targetHit = false;
    int32_t hitKnockDownCount = 0;
    int32_t hitKnockDownResetTime = 2;  // s
    float LastHitTime = 0.0f;
    bool isDead = false;
    int32_t EnemyLayer = -1;
    int32_t DestroyableObjectLayer = -1;
    int32_t EnvironmentLayer = -1;
    eng::LayerMask HitLayerMask;
    bool isGrounded = false;
    eng::Vec3 fixedVelocity{0.0f};
    bool updateVelocity = false;
    eng::Ref<InputManager> inputManager;
    INPUTACTION lastAttackInput = INPUTACTION::NONE;
    DIRECTION lastAttackDirection = DIRECTION::Right;
    std::vector<UNITSTATE> AttackStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING,
                                        UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::DEFEND};
    std::vector<UNITSTATE> HitableStates{UNITSTATE::DEFEND, UNITSTATE::HIT, UNITSTATE::IDLE, UNITSTATE::LAND,
                                         UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::THROW, UNITSTATE::WALK,
                                         UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH};
    std::vector<UNITSTATE> DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK};
    bool isGameOverUIShown = false;

    // Event handlers (subscribed while enabled).
    void CombatInputEvent(INPUTACTION action);
    void MovementInputEvent(eng::Vec2 dir);

    // Animation callbacks: the blow lands / the attack or reaction is over.
    void CheckForHit();
    // A shooting clip's event: the shot named leaves the carried weapon's muzzle (else the
    // model at hit height) along the player's facing, with the weapon's damage.
    void FireProjectile(std::string_view name);
    void Ready();

    void Hit(const DamageObject& d) override;

    void equipWeapon(const Weapon& weapon);
    Weapon* GetCurrentWeapon() const { return currentWeapon.get(); }
    // The player's one facing: the movement's, which the body turns to and the attack box,
    // the animation and the enemies' and bot's reads all use.
    DIRECTION getCurrentDirection() const;
    void SetVelocity(const eng::Vec3& velocity);
    void TurnToDir(DIRECTION d);
    // Makes `d` the facing and turns the body to it at once.
    void face(DIRECTION d);

    // After a rewarded video: full health, back on the arena from above.
    void ContinueGame();
    // The drop-in at the start of a stage: dust and a shake when the player touches down.
    void GenerateGroundParticle();
    void ShowGameOverUI();
    void HideGameOverUI();
    void DeathForContinue();
    void CheckHealth();
    bool NearbyEnemyDown();
    UNITSTATE state() const;

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

protected:
    void registerCalls() override;

private:
    void setState(UNITSTATE s);
    bool inStates(const std::vector<UNITSTATE>& states) const;
    bool grounded();
    bool onGround() const;
    bool faces(const eng::GameObject* target) const;
    // A pressed turn waiting for the next attack or block, or else the facing.
    DIRECTION wantedDirection() const { return pendingTurn_.value_or(getCurrentDirection()); }
    void Defend(bool on);
    int32_t nextChainIndex(const std::vector<DamageObject>& chain, bool buffered) const;
    void punchInput();
    void kickInput();
    void doAttack(DamageObject& d, UNITSTATE s, INPUTACTION input);
    void doJumpKick();
    void pickUp();
    void pickupItem();
    void useCurrentWeapon();
    // Starts the break of `weapon` after `delay` unless it is already breaking.
    void breakWeapon(const std::shared_ptr<Weapon>& weapon, float delay);
    void continueChain(std::vector<DamageObject>& chain, UNITSTATE s, INPUTACTION input);
    void normalHit(const DamageObject& d);
    void placeAfterContinue();
    void comeBackInView();
    void playAtUnit(const std::string& sound, float height = 0.0f);
    void shake(float intensity);
    eng::Routine JumpKickRoutine();
    eng::Routine KnockDownSequence(eng::Ref<eng::GameObject> inflictor);
    eng::Routine BreakWeaponRoutine(std::shared_ptr<Weapon> weapon, float delay);
    eng::Routine LandingRoutine();
    eng::Routine GroundParticleRoutine();

    PlayerMovement* movement() const;

    int groundedParam_ = eng::Animator::stringToHash("isGrounded");
    int comboListener_ = 0;
    int moveListener_ = 0;
    eng::RoutineId knockdownRoutine_ = 0;
    mutable eng::Ref<PlayerMovement> movement_;  // beside this component, found by movement()
    DIRECTION ownFacing_ = DIRECTION::Right;    // only without a PlayerMovement
    std::optional<DIRECTION> pendingTurn_;      // pressed while the movement could not turn
    std::shared_ptr<Weapon> breakingWeapon_;    // its break is under way
    std::shared_ptr<Weapon> lastAttackWeapon_;  // keeps the swing alive while it is lastAttack
    std::vector<eng::Collider*> hitBuffer_;
    std::vector<eng::Ref<eng::GameObject>> jumpKickHits_;
};

}  // namespace yb
