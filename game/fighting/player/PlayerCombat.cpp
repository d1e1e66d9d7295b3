/*
 * Runs the player's side of the fight. Input listeners turn actions into attacks through doAttack
 * or useCurrentWeapon, which record lastAttack; CheckForHit tests that record against targets, and
 * a delayed Ready plays the next chain entry or returns to IDLE. Blows taken enter at Hit, which
 * cancels pending calls before it chooses between block, flinch, knock-down and defeat. The unit
 * state decides what is accepted at each step, so code that sets an attack or reaction state must
 * also arrange its end. SetVelocity parks a velocity that fixedUpdate applies in the next physics
 * step.
 */
#include "game/fighting/player/PlayerCombat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/Timeline.h"
#include "game/fighting/units/AnimParams.h"
#include "game/fighting/health/AttackBox.h"
#include "game/fighting/effects/CamShake.h"
#include "game/fighting/effects/CameraFollow.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/scene/FightScene.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/health/DamageShield.h"
#include "game/fighting/units/GroundMask.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/player/PlayerMovement.h"
#include "game/fighting/player/PlayerSpawnPoint.h"
#include "game/fighting/screens/UIManager.h"
#include "game/fighting/units/UnitAnimator.h"
#include "game/fighting/player/UnitState.h"
#include "game/fighting/pickups/Projectile.h"
#include "game/fighting/pickups/ProjectileSpawnPos.h"
#include "game/fighting/scene/FightLevel.h"

namespace yb {

namespace {
constexpr const char* GameOverScreen = "GameOver";
constexpr const char* KnockdownLandSound = "Drop";
constexpr size_t JumpKickTargetsRoom = 8;
constexpr int MaxKnockDownAirSteps = 150;  // physics steps (3 s) a knock-down may stay off the ground
}  // namespace

// Binds the names used by messages and delayed calls. "Ready", "CheckHealth", "ShowGameOverUI" and
// "pickupItem" are also scheduled by string further down, so a name changed here must change there
// too.
void PlayerCombat::registerCalls() {
    bind("Death", &PlayerCombat::DeathForContinue);
    bind("Ready", &PlayerCombat::Ready);
    bind("CheckForHit", &PlayerCombat::CheckForHit);
    bind("FireProjectile", [this](const eng::CallArg& a) { FireProjectile(a.s); });
    bind("CheckHealth", &PlayerCombat::CheckHealth);
    bind("ShowGameOverUI", &PlayerCombat::ShowGameOverUI);
    bind("HideGameOverUI", &PlayerCombat::HideGameOverUI);
    bind("ContinueGame", &PlayerCombat::ContinueGame);
    bind("GenerateGroundParticle", &PlayerCombat::GenerateGroundParticle);
    bind("pickupItem", &PlayerCombat::pickupItem);
    bind("ItemInRange", [this](const eng::CallArg& a) {
        if (const eng::GameObject* item = a.as<eng::GameObject>()) itemInRange = const_cast<eng::GameObject*>(item);
    });
    bind("ItemOutOfRange", [this](const eng::CallArg& a) {
        // Leaving one item must not clear another that has come into reach since.
        if (a.as<eng::GameObject>() == itemInRange.get()) itemInRange = nullptr;
    });
}

// The listeners capture this, and the shared events outlive the component, so each add here needs
// its remove in onDisable. Without it a later input event would call into a destroyed object.
void PlayerCombat::onEnable() {
    auto& shared = InputManager::shared(world());
    comboListener_ = shared.onCombatInputEvent.add([this](INPUTACTION a) { CombatInputEvent(a); });
    moveListener_ = shared.onInputEvent.add([this](eng::Vec2 d) { MovementInputEvent(d); });
}

void PlayerCombat::onDisable() {
    auto& shared = InputManager::shared(world());
    shared.onCombatInputEvent.remove(comboListener_);
    shared.onInputEvent.remove(moveListener_);
    comboListener_ = moveListener_ = 0;
}

void PlayerCombat::start() {
    const std::string& name = gameObject().name();
    // References that are already set are kept and the gaps are filled by search. A missing one is
    // logged, not fatal, which is why the code below tests these references before use.
    if (!animator) animator = getComponentInChildren<UnitAnimator>();
    if (!playerState) playerState = getComponent<UnitState>();
    if (!rb) rb = getComponent<eng::Rigidbody>();
    if (!inputManager) inputManager = world().findObjectOfType<InputManager>();
    if (!animator) world().log().error("No player animator found inside " + name);
    if (!playerState) world().log().error("No playerState component found on " + name);
    if (!rb) world().log().error("No rigidbody component found on " + name);

    jumpKickHits_.reserve(JumpKickTargetsRoom);  // a kick through a wave adds without growing
    EnemyLayer = eng::Physics::nameToLayer("Enemy");
    DestroyableObjectLayer = eng::Physics::nameToLayer("DestroyableObject");
    EnvironmentLayer = eng::Physics::nameToLayer("Environment");
    HitLayerMask = eng::LayerMask::getMask({"Enemy", "DestroyableObject"});

    // Hit ignores blows in states outside HitableStates, so adding these two is what lets a
    // jumping player be hurt.
    if (!invulnerableDuringJump) {
        HitableStates.push_back(UNITSTATE::JUMPING);
        HitableStates.push_back(UNITSTATE::JUMPKICK);
    }
    // Catches a player who enters the fight with zero health, since no blow would report that.
    invoke("CheckHealth", CheckHealthDelay);
}

// ---- Frame ------------------------------------------------------------------------------------------

void PlayerCombat::update() {
    // Kept for the whole frame: the combat input handlers read this stored value, while the
    // routines call grounded() for a fresh answer.
    isGrounded = grounded();
    // Runs in the defend states with false as well, which is how a released key ends the block.
    // Losing the right to act drops a held block in the same way.
    if (!isDead && isGrounded && inStates(DefendStates))
        Defend(InputManager::isDefendKeyDown(world()) && FightScene::playerMayAct(world()));
}

void PlayerCombat::fixedUpdate() {
    if (!updateVelocity || !rb) return;
    rb->setVelocity(fixedVelocity);
    // One request drives one physics step; afterwards gravity and contacts shape the velocity
    // again. A lasting push therefore has to call SetVelocity for each step, as the knock-down
    // does.
    updateVelocity = false;
}

// Root motion of the animated model is folded into the unit, so the model stays at its origin.
void PlayerCombat::lateUpdate() {
    UnitAnimator* anim = animator.get();
    if (!anim || !anim->animator || !anim->animator->applyRootMotion) return;
    eng::Transform& model = anim->transform();
    const eng::Vec3 offset = model.localPosition();
    if (offset == eng::Vec3(0.0f)) return;
    // Cleared as the offset moves over to the unit, so the same motion is not added again next
    // frame.
    model.setLocalPosition(eng::Vec3(0.0f));
    transform().translate(offset * -static_cast<float>(toInt(getCurrentDirection())));
}

// A turn the movement takes at once needs no keeping; one pressed during a blow, a block or a
// reaction waits for the next attack or block, and the body keeps its side until then.
void PlayerCombat::MovementInputEvent(eng::Vec2 dir) {
    // A centred stick says nothing about facing, so a turn already stored stays stored.
    if (dir.x == 0.0f) return;
    const PlayerMovement* m = movement();
    if (m && m->inMovementState() && !m->isDead) pendingTurn_.reset();
    else pendingTurn_ = directionFromInputX(dir.x);
}

void PlayerCombat::Defend(bool on) {
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorBool(anim::Defend, on);
    // Letting go of the block returns to ready; a walk keeps its state (the movement would set
    // it again this frame anyway, whichever of the two runs first).
    if (!on) {
        if (state() != UNITSTATE::WALK) setState(UNITSTATE::IDLE);
        return;
    }
    DIRECTION d = wantedDirection();
    if (!canTurnWhileDefending) {
        // Reads the side back from the body's yaw, as TurnToDir set it. A yaw of 180 gives 0 and
        // means Left; a yaw of 0 gives -180 and means Right.
        const int yaw = static_cast<int>(std::lround(transform().eulerAngles().y)) - 180;
        d = (yaw >= 0 && yaw <= DefendYawLimit) ? DIRECTION::Left : DIRECTION::Right;
    }
    face(d);
    SetVelocity(eng::Vec3(0.0f));
    setState(UNITSTATE::DEFEND);
}

// ---- Combat input -------------------------------------------------------------------------------------

void PlayerCombat::CombatInputEvent(INPUTACTION action) {
    if (!inStates(AttackStates) || isDead || !FightScene::playerMayAct(world())) return;
    const UNITSTATE s = state();
    // The order of these tests decides what a punch means: empty hands take an item in reach, a
    // carried weapon is swung, an enemy on the ground gets the ground punch, and what is left goes
    // to the combo.
    if (action == INPUTACTION::PUNCH && itemInRange && isGrounded && !currentWeapon) return pickUp();
    if (action == INPUTACTION::PUNCH && isGrounded && currentWeapon) return useCurrentWeapon();
    if (action == INPUTACTION::PUNCH && s != UNITSTATE::PUNCH && isGrounded && NearbyEnemyDown()) {
        // The press is used up even when the ground punch has no usable data, so no combo punch
        // goes over a downed enemy.
        if (GroundPunchData.usable()) doAttack(GroundPunchData, UNITSTATE::GROUNDPUNCH, INPUTACTION::PUNCH);
        return;
    }
    // From -1 the next index is 0, so a kick after two punches opens the kick chain at its first
    // entry instead of its third.
    if (resetComboChainOnChangeCombo && lastAttackInput != action) attackNum = -1;
    switch (action) {
        case INPUTACTION::POWERPUNCH1:
            // Plays the third punch entry directly. It is recorded as POWERPUNCH1, so with
            // resetComboChainOnChangeCombo set a normal punch afterwards starts its chain from the
            // beginning.
            if (s != UNITSTATE::PUNCH && s != UNITSTATE::KICK && isGrounded && PunchCombo.size() >= 3 &&
                PunchCombo[2].usable())
                doAttack(PunchCombo[2], UNITSTATE::PUNCH, INPUTACTION::POWERPUNCH1);
            return;
        case INPUTACTION::PUNCH: return punchInput();
        case INPUTACTION::KICK: return kickInput();
        default: return;
    }
}

// A press during a punch is not played at once but buffered in continuePunchCombo, and Ready plays
// the next entry when the current one ends. With three entries last is 2, so a press during entry
// 0 or 1 is buffered and one during entry 2 is dropped. In the air a punch becomes the jump kick.
void PlayerCombat::punchInput() {
    const UNITSTATE s = state();
    const auto last = static_cast<int32_t>(PunchCombo.size()) - 1;
    if (s == UNITSTATE::PUNCH) {
        if (!continuePunchCombo && isGrounded && attackNum < last) {
            continuePunchCombo = true;
            continueKickCombo = false;
        } else if (!isGrounded) {
            doJumpKick();
        }
        return;
    }
    if (s == UNITSTATE::KICK) {
        if (!isGrounded) doJumpKick();
        return;
    }
    if (!isGrounded) return doJumpKick();
    attackNum = nextChainIndex(PunchCombo, continuePunchCombo);
    // An empty chain has last at -1, so index 0 fails here and nothing is played.
    if (attackNum >= 0 && attackNum <= last && PunchCombo[static_cast<size_t>(attackNum)].usable())
        doAttack(PunchCombo[static_cast<size_t>(attackNum)], UNITSTATE::PUNCH, INPUTACTION::PUNCH);
}

// Mirrors punchInput with the kick chain, but tests the air and the downed enemy first. A press
// during a running kick skips the downed-enemy test, so a combo under way goes on; a kick pressed
// during a punch is ignored.
void PlayerCombat::kickInput() {
    const UNITSTATE s = state();
    const auto last = static_cast<int32_t>(KickCombo.size()) - 1;
    if (!isGrounded) return doJumpKick();
    if (s != UNITSTATE::KICK && NearbyEnemyDown()) {
        if (GroundKickData.usable()) doAttack(GroundKickData, UNITSTATE::GROUNDKICK, INPUTACTION::KICK);
        return;
    }
    if (s == UNITSTATE::PUNCH) return;
    if (s == UNITSTATE::KICK) {
        if (!continueKickCombo && attackNum < last) {
            continueKickCombo = true;
            continuePunchCombo = false;
        }
        return;
    }
    attackNum = nextChainIndex(KickCombo, continueKickCombo);
    if (attackNum >= 0 && attackNum <= last && KickCombo[static_cast<size_t>(attackNum)].usable())
        doAttack(KickCombo[static_cast<size_t>(attackNum)], UNITSTATE::KICK, INPUTACTION::KICK);
}

// A press continues the chain only within duration + comboResetTime of the last attack's start.
int32_t PlayerCombat::nextChainIndex(const std::vector<DamageObject>& chain, bool buffered) const {
    const auto last = static_cast<int32_t>(chain.size()) - 1;
    // The last entry wraps round to the first, and with no attack so far there is nothing to
    // continue.
    if (!lastAttack || buffered || attackNum >= last) return 0;
    const float now = world().time().time();
    // With a duration of 0.5 and a comboResetTime of 0.3, an attack begun at 10.0 can be continued
    // by a press at 10.7, while one at 10.9 starts over.
    if (now >= lastAttackTime + lastAttack->duration + lastAttack->comboResetTime) return 0;
    return attackNum + 1;
}

void PlayerCombat::doJumpKick() {
    if (!JumpKickData.usable()) return;
    doAttack(JumpKickData, UNITSTATE::JUMPKICK, INPUTACTION::KICK);
    startRoutine(JumpKickRoutine());
}

// Starts an attack the caller has already found usable. It sets the state, records what
// CheckForHit and the combo logic read later, and schedules Ready to end the attack.
void PlayerCombat::doAttack(DamageObject& d, UNITSTATE s, INPUTACTION input) {
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorTrigger(d.animTrigger);
    setState(s);
    // A pointer into the attack data itself, so the combo vectors must not be resized while an
    // attack is remembered.
    lastAttack = &d;
    // Released after lastAttack has moved on, because until then lastAttack may point into this
    // weapon's record.
    lastAttackWeapon_.reset();
    d.inflictor = &gameObject();
    lastAttackTime = world().time().time();
    lastAttackInput = input;
    // The turn comes before the direction is recorded, because CheckForHit strikes towards the
    // recorded side.
    face(wantedDirection());
    lastAttackDirection = getCurrentDirection();
    SetVelocity(eng::Vec3(0.0f));
    // A jump kick has no timed end: JumpKickRoutine keeps testing for hits until the state leaves
    // JUMPKICK.
    if (s != UNITSTATE::JUMPKICK) invoke("Ready", d.duration);
}

// The common end of timed attacks, weapon swings, pick-ups and flinches. A buffered press leads on
// to the next chain entry; otherwise the player is free again in IDLE.
void PlayerCombat::Ready() {
    if (comboContinueOnHit && !targetHit) {
        continuePunchCombo = continueKickCombo = false;
        // A start time of zero puts the combo window in the past, so after a miss the next press
        // begins at entry 0.
        lastAttackTime = 0.0f;
    }
    if (continuePunchCombo) return continueChain(PunchCombo, UNITSTATE::PUNCH, INPUTACTION::PUNCH);
    if (continueKickCombo) return continueChain(KickCombo, UNITSTATE::KICK, INPUTACTION::KICK);
    setState(UNITSTATE::IDLE);
}

// A chain entry that cannot be played returns the player to ready instead of leaving him in
// the attack state with nothing scheduled to end it.
void PlayerCombat::continueChain(std::vector<DamageObject>& chain, UNITSTATE s, INPUTACTION input) {
    // Cleared before the next entry plays, so one buffered press buys one more attack and the next
    // needs a new press.
    continuePunchCombo = continueKickCombo = false;
    // In a chain of three, entry 1 leads to 2, and 2 wraps to 0.
    attackNum = (attackNum + 1 >= static_cast<int32_t>(chain.size())) ? 0 : attackNum + 1;
    // The empty test must come first, because the index is 0 even for an empty chain.
    if (chain.empty() || !chain[static_cast<size_t>(attackNum)].usable()) {
        setState(UNITSTATE::IDLE);
        return;
    }
    doAttack(chain[static_cast<size_t>(attackNum)], s, input);
}

// ---- Hit detection --------------------------------------------------------------------------------------

void PlayerCombat::CheckForHit() {
    // The call can arrive before the first attack has been made.
    if (!lastAttack) return;
    bool found = false;
    const int overlapping = AttackBox::test(world(), transform().position(), *lastAttack, lastAttackDirection, hitZRange,
                                            HitLayerMask, hitBuffer_, &gameObject(),
                                            [&](AttackBox::Damagable& target, eng::GameObject&) {
                                                target.Hit(*lastAttack);
                                                found = true;
                                            });
    // A blow that lands sets targetHit and a test that overlaps nothing clears it. An overlap
    // without a blow leaves the earlier value, which Ready reads when comboContinueOnHit is set.
    if (found) targetHit = true;
    else if (overlapping == 0) targetHit = false;
    // Runs once per check, after the blows, so a swing that catches three enemies in one check
    // costs an on-hit weapon one use. A break sound set here is heard from the next blow on.
    if (lastAttackInput == INPUTACTION::WEAPONATTACK && targetHit && lastAttackWeapon_) lastAttackWeapon_->onHitSomething();
}

// Tests for targets on each frame of the kick, since the player moves through the air while it
// lasts. The list of objects already struck keeps one kick from hurting the same target on several
// frames.
eng::Routine PlayerCombat::JumpKickRoutine() {
    jumpKickHits_.clear();
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorBool(anim::JumpKickActive, true);
    co_await eng::wait(JumpKickStartDelay);
    // A blow that changes the player's state also ends the kick here, at the next frame.
    while (state() == UNITSTATE::JUMPKICK && lastAttack) {
        AttackBox::test(world(), transform().position(), *lastAttack, getCurrentDirection(), hitZRange, HitLayerMask, hitBuffer_,
                        &gameObject(), [&](AttackBox::Damagable& target, eng::GameObject& targetObject) {
                            for (const auto& done : jumpKickHits_)
                                if (done.get() == &targetObject) return;
                            jumpKickHits_.emplace_back(&targetObject);
                            target.Hit(*lastAttack);
                            shake(HitShake);
                        });
        co_await eng::nextFrame();
    }
}

// Tells whether the nearest enemy in front of the player, within GroundAttackDistance, lies on the
// ground. The punch and kick handlers use it to choose the ground attacks.
bool PlayerCombat::NearbyEnemyDown() {
    const float myX = transform().position().x;
    const DIRECTION facing = getCurrentDirection();
    const EnemyAI* nearest = nullptr;
    // Starting from the reach instead of infinity makes the search for the nearest enforce the
    // range as well.
    float best = GroundAttackDistance;
    for (const auto& ref : EnemyManager::of(world()).getActiveEnemies()) {
        const EnemyAI* enemy = ref.get();
        if (!enemy) continue;
        const eng::Vec3 at = enemy->transform().position();
        // DIRECTION::Left faces greater x here, and Right faces lesser x; faces() uses the same
        // convention.
        const bool faced = (at.x > myX && facing == DIRECTION::Left) || (at.x < myX && facing == DIRECTION::Right);
        const float distance = glm::distance(at, transform().position());
        if (faced && distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    // The nearest one alone decides: with one enemy standing at 0.8 and another lying at 1.0, the
    // answer is false and the press stays a normal attack.
    return nearest && nearest->enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
}

// ---- Weapons ---------------------------------------------------------------------------------------------

void PlayerCombat::pickUp() {
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorTrigger("Pickup");
    setState(UNITSTATE::PICKUPITEM);
    SetVelocity(eng::Vec3(0.0f));
    // Ready is scheduled apart from the pick-up itself, so the player leaves PICKUPITEM even if
    // the item is gone by then.
    invoke("Ready", PickupReadyDelay);
    invoke("pickupItem", PickupItemDelay);
}

void PlayerCombat::pickupItem() {
    // The item answers by calling equipWeapon on this component and then destroys itself.
    if (eng::GameObject* item = itemInRange.get()) item->sendMessage("OnPickup", eng::CallArg::of(&gameObject()));
}

void PlayerCombat::equipWeapon(const Weapon& weapon) {
    if (currentWeapon)
        if (eng::GameObject* old = currentWeapon->playerHandModelObject.get()) world().destroy(old);
    // A copy, so wear and the changed hit sound stay with this player's weapon and leave the
    // pick-up's record alone.
    currentWeapon = std::make_shared<Weapon>(weapon);
    currentWeapon->damageObject.inflictor = &gameObject();
    if (currentWeapon->playerHandModel.valid()) {
        // Without a weapon bone the model hangs on the player object itself.
        eng::GameObject* hand = weaponBone ? weaponBone.get() : &gameObject();
        currentWeapon->playerHandModelObject = world().resources().instantiate(
            currentWeapon->playerHandModel, hand->transform().position(), hand->transform().rotation(), hand);
    }
    Timeline::of(world()).add("player picks up " + (weapon.weaponName.empty() ? std::string("a weapon") : weapon.weaponName));
}

void PlayerCombat::useCurrentWeapon() {
    // Keeps the record alive for this call even if currentWeapon is reset meanwhile. The caller
    // has checked that a weapon is held.
    std::shared_ptr<Weapon> weapon = currentWeapon;
    // Nothing left to swing: the weapon only breaks, and only once.
    if (weapon->timesToUse <= 0) return breakWeapon(weapon, 0.0f);
    DamageObject& swing = weapon->damageObject;
    setState(UNITSTATE::USEWEAPON);
    face(wantedDirection());
    SetVelocity(eng::Vec3(0.0f));
    lastAttackInput = INPUTACTION::WEAPONATTACK;
    lastAttackTime = world().time().time();
    lastAttack = &swing;
    // lastAttack now points inside this record, so it must be held even after the weapon breaks
    // and currentWeapon lets go.
    lastAttackWeapon_ = weapon;
    swing.inflictor = &gameObject();
    lastAttackDirection = getCurrentDirection();
    if (UnitAnimator* anim = animator.get(); anim && swing.usable()) anim->SetAnimatorTrigger(swing.animTrigger);
    GlobalAudioPlayer::PlaySFXAtPosition(world(), weapon->useSound, transform().position());
    invoke("Ready", swing.duration);
    // A use-worn weapon with 2 uses goes to 1 on the first swing and to 0 on the second, which
    // breaks it once that swing is over. A hit-worn weapon is counted down in CheckForHit instead,
    // and a swing begun with one use left breaks it at its end.
    if (weapon->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        weapon->useWeapon();
        if (weapon->timesToUse == 0) breakWeapon(weapon, swing.duration);
    } else if (weapon->timesToUse == 1) {
        breakWeapon(weapon, swing.duration);
    }
}

void PlayerCombat::breakWeapon(const std::shared_ptr<Weapon>& weapon, float delay) {
    // One break per record: further presses while the routine is waiting do not start another.
    if (breakingWeapon_ == weapon) return;
    breakingWeapon_ = weapon;
    startRoutine(BreakWeaponRoutine(weapon, delay));
}

// Takes the shared pointer by value, so the record stays alive in the routine across the wait.
eng::Routine PlayerCombat::BreakWeaponRoutine(std::shared_ptr<Weapon> weapon, float delay) {
    co_await eng::wait(delay);
    // A hit-worn weapon does not play the break sound here; onHitSomething has made it the sound
    // of the blow.
    if (weapon->degenerateType == DEGENERATETYPE::DEGENERATEONUSE)
        GlobalAudioPlayer::PlaySFXAtPosition(world(), weapon->breakSound, transform().position());
    // Before the hand model is destroyed, because the remains are placed at its position.
    weapon->BreakWeapon(world());
    if (eng::GameObject* hand = weapon->playerHandModelObject.get()) world().destroy(hand);
    // The player may have equipped another weapon during the delay, and that one must stay.
    if (currentWeapon == weapon) currentWeapon.reset();
    if (breakingWeapon_ == weapon) breakingWeapon_.reset();
    Timeline::of(world()).add("player's " + (weapon->weaponName.empty() ? std::string("weapon") : weapon->weaponName) +
                              " breaks");
}

// ---- Being hit --------------------------------------------------------------------------------------------

void PlayerCombat::Hit(const DamageObject& d) {
    const float now = world().time().time();
    // Blows closer together than hitThreshold are dropped whole, before they can cancel calls or
    // shake the camera.
    if (now < LastHitTime + hitThreshold || !inStates(HitableStates)) return;
    // A Ready left over from the interrupted attack would cut the reaction short. The paths below
    // therefore have to schedule their own way back to IDLE.
    cancelInvoke();
    shake(HitShake);

    const eng::GameObject* attacker = d.inflictor.get();
    const bool facesAttacker = faces(attacker);
    // A block fails against DefenceOverride, and against blows from behind unless
    // blockAttacksFromBehind is set. A blocked blow returns before LastHitTime changes, so it
    // neither starts the grace time nor counts towards a knock-down.
    if (state() == UNITSTATE::DEFEND && !d.DefenceOverride && (facesAttacker || blockAttacksFromBehind)) {
        if (UnitAnimator* anim = animator.get()) {
            anim->ShowDefendEffect();
            anim->AddForce(facesAttacker ? -hitKnockBackForce : hitKnockBackForce);
        }
        playAtUnit(defenceHitSFX, SoundHeight);
        Timeline::of(world()).count("blocks");
        return;
    }

    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorBool(anim::Defend, false);
    // Must be worked out before LastHitTime is overwritten. With a reset time of 2, blows at 10.0,
    // 11.0 and 12.5 count 1, 2, 3, while one at 15.0 starts again at 1.
    hitKnockDownCount = (now - LastHitTime >= static_cast<float>(hitKnockDownResetTime)) ? 1 : hitKnockDownCount + 1;
    LastHitTime = now;
    if (UnitAnimator* anim = animator.get()) anim->ShowHitEffect();

    int32_t damage = d.damage;
    // The shield reports what it took and health loses the rest: 4 absorbed from 10 leaves 6.
    if (DamageShield* shield = getComponent<DamageShield>()) damage -= shield->absorb(damage);
    Timeline& timeline = Timeline::of(world());
    timeline.count("hits_taken");
    if (timeline.enabled()) timeline.add("player is hit for " + std::to_string(damage));
    if (HealthSystem* health = getComponent<HealthSystem>()) {
        health->SubstractHealth(damage);
        if (health->CurrentHp == 0) {
            if (!isDead) DeathForContinue();  // the "Death" message has usually run it already
            return;
        }
    }
    // A flinch needs all three conditions. With knockdownHitCount at 3 the third blow in a row
    // knocks him down, as does a knockDown blow or one that catches him off the ground.
    if (hitKnockDownCount < knockdownHitCount && onGround() && !d.knockDown) return normalHit(d);

    hitKnockDownCount = 0;
    // Two sequences at once would both set the state and velocity, so a new knock-down replaces
    // the old.
    if (knockdownRoutine_) stopRoutine(knockdownRoutine_);
    knockdownRoutine_ = startRoutine(KnockDownSequence(d.inflictor));
    playAtUnit(d.hitSFX);
    playAtUnit(knockdownVoiceSFX);
}

void PlayerCombat::normalHit(const DamageObject& d) {
    const bool facesAttacker = faces(d.inflictor.get());
    if (UnitAnimator* anim = animator.get()) {
        anim->SetAnimatorTrigger(world().random().range(1, 3) == 1 ? "Hit1" : "Hit2");
        anim->AddForce(facesAttacker ? -HitPushForce : HitPushForce);
    }
    SetVelocity(eng::Vec3(0.0f));
    setState(UNITSTATE::HIT);
    playAtUnit(d.hitSFX);
    playAtUnit(hitVoiceSFX);
    // Replaces the Ready that Hit cancelled; without it the player would stay in HIT.
    invoke("Ready", hitRecoveryTime);
}

// Throws the player away from the attacker, follows him up and down, slides him to a stop and
// stands him up again. The attacker is held as a Ref because he may be destroyed before the
// routine resumes.
eng::Routine PlayerCombat::KnockDownSequence(eng::Ref<eng::GameObject> inflictor) {
    setState(UNITSTATE::KNOCKDOWN);
    Timeline::of(world()).add("player knocked down");
    Timeline::of(world()).count("player_knock_downs");
    if (UnitAnimator* anim = animator.get()) anim->stopAllRoutines();
    co_await eng::nextPhysicsStep();

    // With the attacker gone, the player's own x stands in for his.
    const float attackerX = inflictor ? inflictor->transform().position().x : transform().position().x;
    const DIRECTION d = directionTowards(transform().position().x, attackerX);
    if (PlayerMovement* m = movement()) m->CancelJump();
    face(d);
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorTrigger("KnockDown_Up");
    const float side = static_cast<float>(toInt(d));

    const float fromY = transform().position().y;
    // A velocity request lasts one physics step, so the push is repeated until the ground probe
    // lets go or he has risen by more than TakeOffRise.
    while (grounded() && transform().position().y - fromY <= PlayerMovement::TakeOffRise) {
        SetVelocity({KnockbackForce * -side, KnockdownUpForce, 0.0f});
        co_await eng::nextPhysicsStep();
    }
    // Rising and falling end within MaxKnockDownAirSteps: resting on a prop, which never reads
    // as ground, must not leave him lying in the air for good.
    int airborne = 0;
    for (; rb && rb->velocity().y >= 0.0f && airborne < MaxKnockDownAirSteps; ++airborne) co_await eng::nextPhysicsStep();
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorTrigger("KnockDown_Down");
    // Carries on the same count: a rise of 40 steps leaves 110 for the fall.
    for (; !grounded() && airborne < MaxKnockDownAirSteps; ++airborne) co_await eng::nextPhysicsStep();

    if (UnitAnimator* anim = animator.get()) {
        anim->SetAnimatorTrigger("KnockDown_End");
        anim->ShowDustEffectLand();
    }
    shake(KnockdownLandShake);
    playAtUnit(KnockdownLandSound);
    // Slide to a stop over half a second.
    const eng::Vec3 landing = rb ? rb->velocity() : eng::Vec3(0.0f);
    const float gravityStep = eng::PhysicsWorld::of(world()).gravity().y * world().time().fixedDeltaTime();
    for (float t = 0.0f; t < 1.0f; t += world().time().deltaTime() * 2.0f) {
        const float vy = rb ? rb->velocity().y : 0.0f;
        // The vertical speed is read afresh each frame, so the slide brakes the landing speed
        // along x and z without stopping a fall. Halfway, at t = 0.5, half the landing speed is
        // left.
        SetVelocity(eng::math::lerp(eng::Vec3(landing.x, vy + gravityStep, landing.z), eng::Vec3(0.0f, vy, 0.0f), t));
        co_await eng::nextFrame();
    }
    SetVelocity(eng::Vec3(0.0f));
    co_await eng::wait(KnockdownTimeout);
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorTrigger("StandUp");
    setState(UNITSTATE::STANDUP);
    co_await eng::wait(KnockdownStandUpTime);
    setState(UNITSTATE::IDLE);
    // Marks the sequence as finished, so the next knock-down has nothing to stop.
    knockdownRoutine_ = 0;
}

// ---- Death and continue ------------------------------------------------------------------------------------

void PlayerCombat::CheckHealth() {
    if (HealthSystem* health = getComponent<HealthSystem>(); health && health->CurrentHp == 0) DeathForContinue();
}

void PlayerCombat::DeathForContinue() {
    if (isDead) {
        // Hit cancels pending calls, the game-over screen among them, so a repeated "Death"
        // schedules it again until it has been shown.
        if (!isGameOverUIShown) invoke("ShowGameOverUI", GameOverDelay);
        return;
    }
    // A won level has no game over: the winner stays on his feet.
    FightLevel* gsc = FightScene::controller(world());
    if (gsc && !gsc->PlayerDefeated()) return;
    isDead = true;
    SetVelocity(eng::Vec3(0.0f));
    playAtUnit(DeathVoiceSFX, SoundHeight);
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorBool(anim::Death, true);
    invoke("ShowGameOverUI", GameOverDelay);
    Timeline::of(world()).add("player defeated");
    Timeline::of(world()).count("player_deaths");
}

void PlayerCombat::FireProjectile(std::string_view name) {
    const UnitAnimator* model = animator.get();
    // The starting point gets more exact with what is available: the model at hit-effect height,
    // then the weapon bone, then a ProjectileSpawnPos under that bone.
    eng::Vec3 at = (model ? model->transform().position() : transform().position()) +
                   eng::Vec3(0.0f, UnitAnimator::HitEffectHeight, 0.0f);
    if (eng::GameObject* bone = weaponBone.get()) {
        at = bone->transform().position();
        if (auto* spawn = bone->getComponentInChildren<ProjectileSpawnPos>()) at = spawn->transform().position();
    }
    eng::GameObject* shot = world().resources().instantiate(name, at);
    auto* projectile = shot ? shot->getComponent<Projectile>() : nullptr;
    if (!projectile) return;
    // Set right after creation, because the projectile turns its direction into velocity when it
    // starts. Without a weapon it keeps the damage it came with.
    projectile->direction = getCurrentDirection();
    if (currentWeapon) projectile->SetDamage(currentWeapon->damageObject);
}

void PlayerCombat::ShowGameOverUI() {
    if (isGameOverUIShown) return;
    if (UIManager* ui = UIManager::find(world())) ui->ShowMenuWithOutCLosing(GameOverScreen);
    isGameOverUIShown = true;
}

void PlayerCombat::HideGameOverUI() {
    if (UIManager* ui = UIManager::find(world())) ui->CloseMenu(GameOverScreen);
}

// The state is set back to ready as well: a death cancels the call that would have ended the
// attack or reaction in progress, which would otherwise leave the player frozen after a continue.
void PlayerCombat::ContinueGame() {
    if (!isDead) return;
    // Continuing before the delay has run out would otherwise bring the screen up over the resumed
    // fight.
    cancelInvoke("ShowGameOverUI");
    // The bars show the restored health at once.
    if (HealthSystem* health = getComponent<HealthSystem>()) {
        health->CurrentHp = health->MaxHp;
        health->SendUpdateEvent();
    }
    isDead = false;
    // The movement keeps a death flag of its own, so both must be cleared.
    if (PlayerMovement* m = movement()) m->isDead = false;
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorBool(anim::Death, false);
    continuePunchCombo = continueKickCombo = false;
    setState(UNITSTATE::IDLE);

    placeAfterContinue();

    startRoutine(LandingRoutine());
    isGameOverUIShown = false;
    // The level goes on with its clock where the knock-out stopped it.
    if (FightLevel* gsc = FightScene::controller(world())) gsc->retryGame(0.0f);
    Timeline::of(world()).add("player continues");
}

// The spawn point moves its player on and drops him with the camera paused; a player placed
// by other means is moved the same way without the camera pause.
void PlayerCombat::placeAfterContinue() {
    PlayerSpawnPoint* spawn = world().findObjectOfType<PlayerSpawnPoint>();
    const bool own = spawn && spawn->playerObj.get() == &gameObject();
    if (own) spawn->SetPlayerPosAfterDeath();
    else transform().translate({ContinueShiftX, 0.0f, 0.0f});
    // Comes between the sideways shift and the lift: the shift can carry him out of view, and he
    // should drop from above the corrected place.
    comeBackInView();
    if (own) spawn->SetPlayerAbovePos();
    else transform().translate({0.0f, ContinueLift, 0.0f});
    // Removes the speed left from the knock-out, so the drop starts from rest.
    if (rb) rb->setVelocity(eng::Vec3(0.0f));
}

// The camera holds still while he drops back in, so a player who fell at the edge of the view
// (or would be stepped out of it) comes down on the line the camera is centred on.
void PlayerCombat::comeBackInView() {
    const eng::Camera* cam = eng::Camera::main(world());
    const eng::Input& in = eng::Input::of(world());
    if (!cam || in.screenHeight() <= 0) return;
    const float aspect = static_cast<float>(in.screenWidth()) / static_cast<float>(in.screenHeight());
    const eng::Vec3 p = transform().position();
    const float across = cam->worldToViewportPoint(p, aspect).x;
    // Viewport x runs from 0 to 1 across the screen. With a margin of 0.1, a player at 0.05 or
    // 0.95 is moved and one at 0.5 stays.
    if (across >= ContinueViewMargin && across <= 1.0f - ContinueViewMargin) return;
    transform().setPosition({cam->transform().position().x + CameraFollow::TargetLead, p.y, p.z});
}

eng::Routine PlayerCombat::LandingRoutine() {
    HideGameOverUI();
    // Waits at least one physics step before the first probe, so ground contact from before the
    // lift does not count as the landing.
    do co_await eng::nextPhysicsStep();
    while (!grounded());
    shake(DropInShake);
    if (UnitAnimator* anim = animator.get()) anim->ShowDustEffectLand();
    co_await eng::wait(ContinueSettleTime);
}

void PlayerCombat::GenerateGroundParticle() { startRoutine(GroundParticleRoutine()); }

eng::Routine PlayerCombat::GroundParticleRoutine() {
    do co_await eng::nextPhysicsStep();
    while (!grounded());
    shake(DropInShake);
    if (UnitAnimator* anim = animator.get()) anim->ShowDustEffectLand();
}

// ---- Helpers -------------------------------------------------------------------------------------------------

void PlayerCombat::SetVelocity(const eng::Vec3& velocity) {
    // A later call before the next physics step replaces this one; requests do not add up.
    fixedVelocity = velocity;
    updateVelocity = true;
}

// Turns the body alone, along z. Use face() to change the stored direction with it, or hit tests
// and movement would go by the old side.
void PlayerCombat::TurnToDir(DIRECTION d) {
    transform().setRotation(eng::math::lookRotation({0.0f, 0.0f, -static_cast<float>(toInt(d))}));
}

DIRECTION PlayerCombat::getCurrentDirection() const {
    const PlayerMovement* m = movement();
    return m ? m->getCurrentDirection() : ownFacing_;
}

void PlayerCombat::face(DIRECTION d) {
    // The turn is being taken now, so a stored one is used up. Callers work out the wanted
    // direction before this call clears it.
    pendingTurn_.reset();
    TurnToDir(d);
    if (PlayerMovement* m = movement()) m->currentDirection = d;
    else ownFacing_ = d;
}

UNITSTATE PlayerCombat::state() const {
    const UnitState* s = playerState.get();
    // Without a UnitState the player reads as IDLE, and setState has no effect.
    return s ? s->currentState : UNITSTATE::IDLE;
}

void PlayerCombat::setState(UNITSTATE s) {
    if (UnitState* us = playerState.get()) us->SetState(s);
}

bool PlayerCombat::inStates(const std::vector<UNITSTATE>& states) const {
    return std::find(states.begin(), states.end(), state()) != states.end();
}

// The animation's "isGrounded" when the controller has it, else the movement's own probe.
bool PlayerCombat::grounded() {
    if (UnitAnimator* anim = animator.get())
        if (eng::Animator* a = anim->animator.get(); a && a->hasParameter(groundedParam_) && !world().time().inFixedStep())
            return a->getBool(groundedParam_);
    if (PlayerMovement* m = movement()) return m->IsGrounded();
    return isGrounded;
}

// A short ray down from the capsule's centre finds the arena floor or a prop he stands on.
bool PlayerCombat::onGround() const {
    const eng::CapsuleCollider* c = getComponent<eng::CapsuleCollider>();
    if (!c) return isGrounded;
    // Half the height reaches the capsule's foot and the slack goes a little below it: for a
    // height of 2 the ray is 1 plus GroundRaySlack long.
    const float length = c->height() * 0.5f + GroundRaySlack;
    return eng::PhysicsWorld::of(world()).raycast(transform().position() + c->center(), {0.0f, -1.0f, 0.0f}, length,
                                                  groundMask(eng::LayerMask::of(EnvironmentLayer)), nullptr,
                                                  eng::QueryTriggerInteraction::Ignore);
}

bool PlayerCombat::faces(const eng::GameObject* target) const {
    // A blow without an attacker counts as not faced, so Hit treats it like one from behind.
    if (!target) return false;
    const float tx = target->transform().position().x;
    const float x = transform().position().x;
    const DIRECTION d = getCurrentDirection();
    return (tx > x && d == DIRECTION::Left) || (tx < x && d == DIRECTION::Right);
}

void PlayerCombat::playAtUnit(const std::string& sound, float height) {
    GlobalAudioPlayer::PlaySFXAtPosition(world(), sound, transform().position() + eng::Vec3(0.0f, height, 0.0f));
}

void PlayerCombat::shake(float intensity) { CamShake::ShakeMainCamera(world(), intensity); }

// Looked up again only once the one found is going away: each move event and attack asks.
PlayerMovement* PlayerCombat::movement() const {
    PlayerMovement* m = movement_.get();
    if (!m || m->isDestroying()) movement_ = m = getComponent<PlayerMovement>();
    return m;
}

}  // namespace yb
