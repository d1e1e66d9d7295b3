/*
 * Carries out what an enemy does and suffers, with enemyState and currentDirection shared by the
 * methods. startActions must run first, as it looks up the body, capsule and target. Walking and
 * stopping go through Move, which only parks a velocity for fixedUpdate to write; a knock-down
 * also writes to the body directly. ATTACK remembers its blow in lastAttack for CheckForHit. Hit
 * stops whatever was running and picks a block, a ground hit, a knock-down or a plain hit, and the
 * last three lead back to Ready through a scheduled call.
 */
#include "game/fighting/enemies/EnemyActions.h"

#include <algorithm>
#include <cstring>

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighting/health/AttackBox.h"
#include "game/fighting/effects/CamShake.h"
#include "game/core/Timeline.h"
#include "game/fighting/units/AnimParams.h"
#include "game/fighting/effects/CamSlowMotionDelay.h"
#include "game/fighting/enemies/EnemyRoster.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/units/GroundMask.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/player/PlayerMovement.h"
#include "game/fighting/units/UnitAnimator.h"

namespace yb {

namespace {
constexpr float GroundProbeInset = 0.1f;   // m the ground capsule stops short of the feet
constexpr float CliffProbeHeight = 0.3f;   // m above the feet the cliff ray starts
constexpr float CliffProbeLength = 1.0f;   // m
constexpr int MaxLiftSteps = 25;           // physics steps a knock-down may push before giving up
constexpr int MaxFallSteps = 150;          // physics steps (3 s) a knock-down may fall: resting on another
                                           // body or a prop edge never reads as ground, and must not
                                           // leave the enemy flying, unhittable, for good
constexpr float SlideRatePerSecond = 2.0f; // the landing slide lasts half a second
constexpr float WallProbeShare = 0.85f;    // of the capsule radius
constexpr float HalfChance = 0.5f;

// A vector of almost no length gives zero instead of a division by zero, so an enemy standing
// right on its goal gets no direction rather than NaN speeds.
eng::Vec3 safeNormalize(const eng::Vec3& v) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : eng::Vec3(0.0f);
}

struct DestroyListeners {
    UnitEvent event;
};
}  // namespace

UnitEvent& EnemyActions::OnUnitDestroy(eng::World& world) { return world.state<DestroyListeners>().event; }

// The invoke("Ready", ...) calls below find their method through this name, so the string must
// stay the same in both places.
void EnemyActions::registerCalls() {
    bind("Ready", &EnemyActions::Ready);
    bind("CheckForHit", &EnemyActions::CheckForHit);
}

bool EnemyActions::inState(const std::vector<UNITSTATE>& states) const {
    return std::find(states.begin(), states.end(), enemyState) != states.end();
}

// The speed gravity adds in one physics step: -9.81 over 0.02 s is about -0.196 m/s.
float EnemyActions::gravityStep() const {
    return eng::PhysicsWorld::of(world()).gravity().y * world().time().fixedDeltaTime();
}

// --- First frame ------------------------------------------------------------------------------------

void EnemyActions::startActions() {
    // Room for everyone an attack box can reach, made now rather than on the first blow.
    hitBuffer_.reserve(HitBufferRoom);
    if (!rb) rb = getComponent<eng::Rigidbody>();
    if (!capsule) capsule = getComponent<eng::CapsuleCollider>();
    // The factors multiply the current values, so this may run only once per enemy; a second pass
    // would scale them again. A walkSpeed of 2 ends between 1.6 and 2.4.
    if (randomizeValues) SetRandomValues();
    if (!target) target = world().findWithTag("Player");
    EnemyRoster::of(world()).getActiveEnemies();
    // Lets Hit roll for a block even in the middle of the enemy's own blow.
    if (canDefendDuringAttack) defendableStates.push_back(UNITSTATE::ATTACK);
    HitLayerMask = eng::LayerMask::of(eng::Physics::PlayerLayer);
    if (canHitEnemies) HitLayerMask = HitLayerMask | eng::LayerMask::of(eng::Physics::EnemyLayer);
    if (canHitDestroyableObjects) HitLayerMask = HitLayerMask | eng::LayerMask::of(eng::Physics::DestroyableObjectLayer);
}

void EnemyActions::SetRandomValues() {
    auto& rnd = world().random();
    walkSpeed *= rnd.range(0.8f, 1.2f);
    walkBackwardSpeed *= rnd.range(0.8f, 1.2f);
    attackInterval *= rnd.range(0.7f, 1.5f);
    KnockdownTimeout *= rnd.range(0.7f, 1.5f);
    KnockdownUpForce *= rnd.range(0.8f, 1.2f);
    KnockbackForce *= rnd.range(0.7f, 1.5f);
}

// --- Physics and root motion ---------------------------------------------------------------------------

void EnemyActions::fixedUpdate() {
    // A request is written once and then dropped. Between requests the body keeps its own motion,
    // which lets a knock-down set speeds directly without being overwritten at every step.
    if (!updateVelocity) return;
    updateVelocity = false;
    if (eng::Rigidbody* body = rb.get()) body->setVelocity(fixedVelocity);
}

void EnemyActions::lateUpdate() {
    eng::GameObject* model = GFX.get();
    if (!model) return;
    // An offset the model has gained, such as from its animation, is handed to the enemy itself,
    // so that the collider stays with the picture. The model goes back to zero first, or the same
    // offset would count again next frame.
    const eng::Vec3 offset = model->transform().localPosition();
    if (offset == eng::Vec3(0.0f)) return;
    model->transform().setLocalPosition(eng::Vec3(0.0f));
    transform().translate(offset * static_cast<float>(toInt(currentDirection)));
}

void EnemyActions::SetVelocity(const eng::Vec3& velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// The state is tested at the time of the call, so callers that change state do it before or after
// this on purpose. In a no-movement state even the vertical speed is stopped; otherwise only x and
// z are replaced and the fall goes on: -1 becomes about -1.196 with a step of -0.196.
void EnemyActions::Move(const eng::Vec3& direction, float speed) {
    if (inState(NoMovementStates)) {
        SetVelocity(eng::Vec3(0.0f));
        return;
    }
    const float vy = rb ? rb->velocity().y : 0.0f;
    SetVelocity({direction.x * speed, vy + gravityStep(), direction.z * speed});
}

// --- Facing -----------------------------------------------------------------------------------------------

const eng::Quat& EnemyActions::facing(DIRECTION d) {
    // Each of the two rotations is computed once and then reused, so a finished turn matches it
    // bit for bit in LookAtTarget. Left and right are expressed as looking along the z axis in
    // opposite senses.
    const size_t i = d == DIRECTION::Left ? 1 : 0;
    if (!facingKnown_[i]) {
        facing_[i] = eng::math::lookRotation({0.0f, 0.0f, static_cast<float>(toInt(d))});
        facingKnown_[i] = true;
    }
    return facing_[i];
}

void EnemyActions::LookAtTarget(const eng::Vec3& targetPosition) {
    currentDirection = targetPosition.x >= transform().position().x ? DIRECTION::Left : DIRECTION::Right;
    if (animator) animator->SetDirection(currentDirection);
    const eng::Quat& wanted = facing(currentDirection);
    const eng::Quat now = transform().rotation();
    // Already facing that way to the bit (most frames): the turn would hand back `wanted`,
    // and setting the rotation it already has changes nothing.
    if (std::memcmp(&now, &wanted, sizeof now) == 0) return;
    // rotationSpeed is in radians per second: 10 over a 0.02 s frame is 0.2 rad, or about 11.5
    // degrees. The direction has already flipped at this point while the body is still turning.
    const float maxDegrees = rotationSpeed * world().time().deltaTime() * eng::math::Rad2Deg;
    transform().setRotation(eng::math::rotateTowards(now, wanted, maxDegrees));
}

// Snaps without easing and leaves currentDirection alone, so callers set that themselves.
void EnemyActions::TurnToDir(DIRECTION d) { transform().setRotation(facing(d)); }

// --- Walking ---------------------------------------------------------------------------------------------

void EnemyActions::Ready() {
    // A dead body keeps lying: late calls (a ground hit's stand-up) must not revive it.
    if (isDead) return;
    // Comes before Move, which must judge the new state and not the one being left.
    setState(UNITSTATE::IDLE);
    if (animator) {
        // Asked only of a model that shows another pose: a waiting enemy is ready every frame,
        // and a trigger the ready pose cannot take stays set and would cut the next blow,
        // block, reaction or fall back to it.
        if (!animator->IsInState(anim::Idle)) animator->SetAnimatorTrigger(anim::Idle.name);
        animator->SetAnimatorFloat(anim::MovementSpeed, 0.0f);
    }
    Move(eng::Vec3(0.0f), 0.0f);
}

// Relies on the distance stored by the last GetDistanceToTarget call. From proximityRange outwards
// the enemy approaches, below the range less the margin it backs off, and in between it stands:
// with 3 and 1 it walks in at 3.5, stays at 2.5 and retreats at 1.5. The gap keeps it from
// switching back and forth.
void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
    eng::GameObject* t = target.get();
    if (!t) return;
    const eng::Vec3 targetPos = t->transform().position();
    LookAtTarget(targetPos);
    setState(UNITSTATE::WALK);

    float z0 = ZSpread;
    if (enemyTactic == ENEMYTACTIC::ENGAGE) z0 = eng::math::clamp(z0, 0.0f, attackRangeDistance);
    // Adding the spread to the enemy's own position shifts its goal the other way: with z0 0.8 it
    // settles 0.8 below the target's z, so several enemies do not queue on one line.
    const eng::Vec3 toTarget = targetPos - (transform().position() + eng::Vec3(0.0f, 0.0f, z0));
    // The animation follows the speed the body really has, not the one requested, so a blocked
    // enemy does not walk on the spot.
    const float bodySpeed = rb ? glm::length(rb->velocity()) : 0.0f;

    if (distance >= proximityRange) {
        moveDirection = {toTarget.x, 0.0f, toTarget.z};
        // moveDirection has to be set before this, as both the wall and pitfall probes look along
        // it. The tests stop at the first failure, so cliffSpotted keeps its older value when the
        // enemy is off the ground or facing a wall.
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(safeNormalize(moveDirection), walkSpeed);
            if (animator) animator->SetAnimatorFloat(anim::MovementSpeed, bodySpeed);
            return;
        }
    }
    if (distance <= proximityRange - movementMargin) {
        // Retreat is along x only, so backing off does not undo the place in depth.
        moveDirection = {-toTarget.x, 0.0f, 0.0f};
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(safeNormalize(moveDirection), walkBackwardSpeed);
            if (animator) animator->SetAnimatorFloat(anim::MovementSpeed, -bodySpeed);
            return;
        }
    }
    // Reached between the two distances, or when a probe forbids the step.
    Move(eng::Vec3(0.0f), 0.0f);
    if (animator) animator->SetAnimatorFloat(anim::MovementSpeed, 0.0f);
}

// --- Probes ------------------------------------------------------------------------------------------------

bool EnemyActions::IsGrounded() {
    eng::CapsuleCollider* c = capsule.get();
    // Without a capsule the enemy never counts as grounded, and WalkTo then leaves it standing.
    if (!c) return isGrounded = false;
    const eng::Bounds b = c->cachedBounds();
    const float lower = b.extents.y - GroundProbeInset;
    isGrounded = eng::PhysicsWorld::of(world()).checkCapsule(b.center, b.center - eng::Vec3(0.0f, lower, 0.0f),
                                                             c->radius(), groundMask(CollisionLayer),
                                                             eng::QueryTriggerInteraction::Ignore);
    return isGrounded;
}

bool EnemyActions::WallSpotted() {
    eng::CapsuleCollider* c = capsule.get();
    if (!c) return wallspotted = false;
    // A little slimmer than the body: a wall it leans on (pushed there by a knock-down) is no
    // wall in front, and must not keep it from walking along or away from it.
    const eng::Vec3 centre = transform().position() + c->center() + safeNormalize(moveDirection) * lookaheadDistance;
    wallspotted = eng::PhysicsWorld::of(world()).checkSphere(centre, c->radius() * WallProbeShare, CollisionLayer,
                                                             eng::QueryTriggerInteraction::Ignore);
    return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
    if (ignoreCliffs) return cliffSpotted = false;
    eng::CapsuleCollider* c = capsule.get();
    const float radius = c ? c->radius() : 0.0f;
    // The probe reaches ahead along x only, and less when the walk is mostly in depth: a direction
    // of (0.6, 0, 0.8) uses 0.6 of the reach. Starting 0.3 m up with a 1 m ray, a floor up to 0.7
    // m lower still counts as ground.
    const eng::Vec3 origin = transform().position() + eng::Vec3(0.0f, CliffProbeHeight, 0.0f) +
                             eng::Vec3((radius + lookaheadDistance) * safeNormalize(moveDirection).x, 0.0f, 0.0f);
    eng::PhysicsWorld& physics = eng::PhysicsWorld::of(world());
    cliffSpotted = !physics.raycast(origin, {0.0f, -1.0f, 0.0f}, CliffProbeLength, CollisionLayer, nullptr,
                                    eng::QueryTriggerInteraction::Ignore);
    // Off the edge of a crate is the floor the crate stands on, not a pit.
    if (cliffSpotted && c) {
        const eng::Bounds b = c->cachedBounds();
        cliffSpotted = !physics.checkCapsule(b.center, b.center - eng::Vec3(0.0f, b.extents.y - GroundProbeInset, 0.0f),
                                             c->radius(), eng::LayerMask::of(eng::Physics::DestroyableObjectLayer),
                                             eng::QueryTriggerInteraction::Ignore);
    }
    return cliffSpotted;
}

// --- Attacking ---------------------------------------------------------------------------------------------

void EnemyActions::ATTACK() {
    eng::GameObject* t = target.get();
    if (!t || AttackList.empty()) return;
    // Leaves before anything is changed, so the attack time is not spent and the enemy can try
    // again on a later frame.
    if (!AttackPlayerAirborne)
        if (auto* movement = t->getComponent<PlayerMovement>(); movement && movement->jumpInProgress) return;

    setState(UNITSTATE::ATTACK);
    Move(eng::Vec3(0.0f), 0.0f);
    LookAtTarget(t->transform().position());
    // LookAtTarget turns only part of the way in one frame; the blow has to start fully facing its
    // side.
    TurnToDir(currentDirection);

    const int count = static_cast<int>(AttackList.size());
    if (PickRandomAttack) AttackCounter = world().random().range(0, count);
    // Also catches a counter that no longer fits the list. In sequence, three attacks run 0, 1, 2,
    // 0.
    if (AttackCounter < 0 || AttackCounter >= count) AttackCounter = 0;

    DamageObject& a = AttackList[static_cast<size_t>(AttackCounter)];
    if (animator) animator->SetAnimatorTrigger(a.animTrigger);
    // This points into AttackList, so the entry must stay in place for as long as CheckForHit may
    // use it.
    lastAttack = &a;
    a.inflictor = &gameObject();
    lastAttackTime = world().time().time();
    // Hit cancels this call through stopEverything, so an interrupted blow cannot end the reaction
    // early.
    invoke("Ready", a.duration);

    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % count;
}

void EnemyActions::CheckForHit() {
    // Before the first attack there is no blow to test. The facing used is the current one, not
    // the one stored when the attack began.
    if (!lastAttack) return;
    const DamageObject& d = *lastAttack;
    AttackBox::test(world(), transform().position(), d, currentDirection, hitZRange, HitLayerMask, hitBuffer_,
                    &gameObject(), [&d](AttackBox::Damagable& victim, eng::GameObject&) { victim.Hit(d); });
}

// --- Being hit ------------------------------------------------------------------------------------------------

void EnemyActions::stopEverything() {
    // Calls and routines are separate, so both have to be stopped, as well as the animator's own
    // routines. Hit and Death do this first so that nothing from the earlier action runs into the
    // new one.
    cancelInvoke();
    stopAllRoutines();
    if (animator) animator->stopAllRoutines();
}

// A block costs no health: Hit returns straight after this, before damage, hit effect and camera
// shake.
void EnemyActions::Defend() {
    setState(UNITSTATE::DEFEND);
    if (animator) {
        animator->ShowDefendEffect();
        animator->SetAnimatorTrigger("Defend");
        animator->SetDirection(currentDirection);
    }
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "DefendHit", transform().position());
}

void EnemyActions::Hit(const DamageObject& d) {
    if (!inState(HitableStates)) return;
    // A body on the floor can be struck only by blows marked as ground attacks; others pass
    // without even interrupting its rest.
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED && !d.isGroundAttack) return;

    stopEverything();
    Move(eng::Vec3(0.0f), 0.0f);
    lastAttackTime = world().time().time();

    // With defendChance 30, draws 0 to 29 block. The roll is made only when the blow can be
    // blocked and the state allows it.
    if (!d.DefenceOverride && inState(defendableStates) && world().random().range(0, 100) < defendChance) {
        Defend();
        Timeline::of(world()).count("enemy_blocks");
        return;
    }

    // The enabled test is repeated here because the text with the damage number would otherwise be
    // built before noteOnTimeline could refuse it.
    if (Timeline::of(world()).enabled()) noteOnTimeline(" is hit for " + std::to_string(d.damage), "hits_dealt");
    eng::GameObject* inflictor = d.inflictor.get();
    const eng::Vec3 own = transform().position();
    GlobalAudioPlayer::PlaySFXAtPosition(world(), d.hitSFX, own);
    // The effect appears at the height of the blow measured from the attacker's feet: an attacker
    // at y 1 with collHeight 1.2 gives 2.2, even if the enemy stands lower.
    const float effectY = (inflictor ? inflictor->transform().position().y : own.y) + d.collHeight;
    ShowHitEffectAtPosition({own.x, effectY, own.z}, d.knockDown ? HeavyHitEffectName : HitEffectName);
    CamShake::ShakeMainCamera(world(), d.knockDown ? HeavyHitShake : HitShake);
    if (d.slowMotionEffect) CamSlowMotionDelay::StartOnMainCamera(world(), HitSlowMotionSeconds);

    if (auto* health = getComponent<HealthSystem>()) {
        health->SubstractHealth(d.damage);
        if (health->isDead()) return;  // the "Death" message does the rest
    }

    // stopEverything has already ended the knock-down that was going to stand the enemy up, so
    // GroundHit takes over that duty and the time on the floor starts afresh.
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
        stopAllRoutines();
        setState(UNITSTATE::GROUNDHIT);
        startRoutine(GroundHit());
        return;
    }

    if (inflictor) {
        // The enemy turns to its attacker first, so that the negative force below pushes it
        // backwards, away from the blow.
        currentDirection = directionTowards(own.x, inflictor->transform().position().x);
        if (animator) animator->SetDirection(currentDirection);
        TurnToDir(currentDirection);
    }

    if (d.knockDown) {
        startRoutine(KnockDownSequence(d.inflictor));
        return;
    }

    if (animator) animator->SetAnimatorTrigger(world().random().value() < HalfChance ? "Hit1" : "Hit2");
    setState(UNITSTATE::HIT);
    if (inflictor) LookAtTarget(inflictor->transform().position());
    if (animator) animator->AddForce(-KnockbackForce);
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyRoster::of(world()).setAgressive(&gameObject());
    invoke("Ready", hitRecoveryTime);
}

void EnemyActions::ShowHitEffectAtPosition(const eng::Vec3& position, const char* effect) {
    auto& resources = world().resources();
    // An unknown effect name falls back to the ordinary hit effect; if that has no template
    // either, nothing is shown.
    if (!resources.hasTemplate(effect)) effect = HitEffectName;
    if (!resources.hasTemplate(effect)) return;
    resources.instantiate(effect, position);
}

// The Ref is taken by value because the coroutine outlives the call that started it. The attacker
// may be gone by the time it resumes, in which case the fall uses the Left facing.
eng::Routine EnemyActions::KnockDownSequence(eng::Ref<eng::GameObject> inflictor) {
    setState(UNITSTATE::KNOCKDOWN);
    noteOnTimeline(" knocked down", "knock_downs");
    // Hit has just parked a stop request; this step gives fixedUpdate the chance to spend it
    // before the lift is written to the body.
    co_await eng::nextPhysicsStep();

    DIRECTION d = DIRECTION::Left;
    if (eng::GameObject* from = inflictor.get())
        d = from->transform().position().x > transform().position().x ? DIRECTION::Left : DIRECTION::Right;
    currentDirection = d;
    if (animator) {
        animator->SetDirection(d);
        animator->SetAnimatorTrigger("KnockDown_Up");
    }
    TurnToDir(d);

    // The push goes against the facing, and so away from the attacker.
    const float side = -static_cast<float>(toInt(d));
    // The lift is renewed at each step until the capsule leaves the ground, and gives up after 25
    // steps if something holds the enemy down.
    for (int step = 0; IsGrounded() && step < MaxLiftSteps; ++step) {
        if (rb) rb->setVelocity({KnockbackForce * side, KnockdownUpForce, 0.0f});
        co_await eng::nextPhysicsStep();
    }
    // One counter serves both the rise and the fall, so together they cannot last longer than
    // MaxFallSteps.
    int airborne = 0;
    for (; rb && rb->velocity().y >= 0.0f && !IsGrounded() && airborne < MaxFallSteps; ++airborne)
        co_await eng::nextPhysicsStep();
    if (animator) animator->SetAnimatorTrigger("KnockDown_Down");
    for (; !IsGrounded() && airborne < MaxFallSteps; ++airborne) co_await eng::nextPhysicsStep();

    if (animator) {
        animator->SetAnimatorTrigger("KnockDown_End");
        animator->SetAnimatorFloat(anim::MovementSpeed, 0.0f);
    }
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "Drop", transform().position());
    if (animator) animator->ShowDustEffectLand();
    // From here Hit accepts ground attacks only, and Death skips the falling animation.
    setState(UNITSTATE::KNOCKDOWNGROUNDED);
    Move(eng::Vec3(0.0f), 0.0f);
    CamShake::ShakeMainCamera(world(), LandingShake);
    if (animator) animator->ShowDustEffectLand();

    // Move above only parked its stop, so the body still has the speed it landed with.
    const eng::Vec3 landing = rb ? rb->velocity() : eng::Vec3(0.0f);
    for (float t = 0.0f; t < 1.0f; t += world().time().deltaTime() * SlideRatePerSecond) {
        if (eng::Rigidbody* body = rb.get()) {
            const float vy = body->velocity().y;
            // The sideways speed fades evenly: a landing speed of 4 is down to 3 at t 0.25, an
            // eighth of a second in. The vertical speed is read anew each time so that a fall off
            // an edge carries on.
            body->setVelocity(eng::math::lerp({landing.x, vy + gravityStep(), landing.z}, {0.0f, vy, 0.0f}, t));
        }
        co_await eng::nextPhysicsStep();
    }

    Move(eng::Vec3(0.0f), 0.0f);
    co_await eng::wait(KnockdownTimeout);
    setState(UNITSTATE::STANDUP);
    if (animator) animator->SetAnimatorTrigger("StandUp");
    invoke("Ready", standUpTime);
}

eng::Routine EnemyActions::GroundHit() {
    // A leftover Ready would lift the enemy before its time on the floor is over.
    cancelInvoke();
    GlobalAudioPlayer::PlaySFXAtPosition(world(), "EnemyGroundPunchHit", transform().position());
    if (animator) animator->SetAnimatorTrigger("GroundHit");
    co_await eng::wait(KnockdownTimeout);
    // Death uses this routine too, so a dead body gets no stand-up trigger, and the Ready
    // scheduled below returns at once on isDead.
    if (!isDead && animator) animator->SetAnimatorTrigger("StandUp");
    invoke("Ready", standUpTime);
}

// --- Dying and naming -----------------------------------------------------------------------------------------

void EnemyActions::noteOnTimeline(std::string_view what, std::string_view counter) {
    Timeline& timeline = Timeline::of(world());
    if (!timeline.enabled()) return;  // the line is built only when somebody keeps it
    timeline.add((enemyName.empty() ? gameObject().name() : enemyName) + std::string(what));
    timeline.count(counter);
}

// Only tells the listeners that the unit is finished; the object itself is not removed here.
void EnemyActions::DestroyUnit() {
    UnitEvent& event = OnUnitDestroy(world());
    if (event.hasListeners()) event.raise(&gameObject());
}

std::string EnemyActions::GetRandomName() {
    if (!enemyNamesList) {
        world().log().warning(NamesListMissing);
        return "";
    }
    std::vector<std::string> lines;
    std::string current;
    for (char ch : *enemyNamesList) {
        // Either line-end character closes a line, so "A\r\nB" yields "A", an empty line and "B".
        // The empty ones are skipped by drawing again.
        if (ch == '\n' || ch == '\r') {
            lines.push_back(std::move(current));
            // A moved-from string has no promised content, so it is cleared before the next name
            // is collected.
            current.clear();
        } else {
            current.push_back(ch);
        }
    }
    lines.push_back(std::move(current));
    // The limit on draws keeps a list of blank lines from looping forever. The result is then an
    // empty name, and the timeline uses the object's name instead.
    for (int draw = 0; draw < MaxNameDraws; ++draw) {
        const std::string& line = lines[static_cast<size_t>(world().random().range(0, static_cast<int>(lines.size())))];
        if (!line.empty()) return line;
    }
    return "";
}

void EnemyActions::GetName() {
    if (pickARandomName) enemyName = GetRandomName();
}

}  // namespace yb
