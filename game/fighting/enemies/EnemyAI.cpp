/*
 * Runs one enemy's decisions on top of the actions it inherits. The model is found or created in
 * awake, start joins the roster and prepares the base, and update then measures the target first,
 * because AI and WalkTo rely on the stored range and distance. Control passes from update to AI
 * and on to a walk, an attack or Ready. Death ends this: once isDead is set, update does nothing.
 */
#include "game/fighting/enemies/EnemyAI.h"

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/fighting/units/AnimParams.h"
#include "game/fighting/enemies/EnemyRoster.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/units/UnitAnimator.h"
#include "game/fighting/scene/FightLevel.h"
#include "game/fighting/scene/FightScene.h"

namespace yb {

void EnemyAI::registerCalls() {
    EnemyActions::registerCalls();
    bind("Death", &EnemyAI::Death);
    bind("SetZSpread", &EnemyAI::SetZSpread);
}

void EnemyAI::awake() {
    if (!modelName.empty()) {
        if (eng::GameObject* model = world().resources().instantiate(modelName, transform().position(),
                                                                     transform().rotation(), &gameObject())) {
            // The model has to sit exactly on its parent, since lateUpdate moves the whole enemy
            // by whatever local offset GFX has.
            model->transform().setLocalPosition(eng::Vec3(0.0f));
            model->transform().setLocalRotation(eng::math::identity());
            enemyModel = model;
            GFX = model;
            animator = model->getComponentInChildren<UnitAnimator>(true);
        }
    }
    if (!animator) animator = getComponentInChildren<UnitAnimator>(true);
    if (!GFX && animator) GFX = &animator->gameObject();
    GetName();
}

void EnemyAI::start() {
    EnemyRoster& roster = EnemyRoster::of(world());
    spreadIndex_ = roster.addEnemy(*this);
    // Serves until SetZSpread replaces it; the delay lets enemies that start in the same frame
    // join the roster before the spread is worked out from their number.
    ZSpread = static_cast<float>(roster.listedCount()) - 1.0f;
    invoke("SetZSpread", ZSpreadDelay);
    startActions();
}

bool EnemyAI::fightRunning() const {
    const FightLevel* scene = FightScene::registered(world());
    return scene && scene->isGameStarted && !scene->isGameOver;
}

void EnemyAI::update() {
    // A dead enemy is left alone: a stand-in Ready would put the body back on its feet.
    if (isDead) return;
    if (!target || !enableAI) {
        Ready();
        return;
    }
    range = GetDistanceToTarget();
    // Until the target has been seen the enemy only watches. Nothing here clears targetSpotted
    // again, so slipping out of sight does not end the chase.
    if (inState(ActiveAIStates) && targetSpotted) {
        AI();
        return;
    }
    if (glm::length(distanceToTarget) < sightDistance) targetSpotted = true;
}

RANGE EnemyAI::GetDistanceToTarget() {
    eng::GameObject* t = target.get();
    if (!t) return range = RANGE::FARRANGE;
    distanceToTarget = t->transform().position() - transform().position();
    distance = glm::length(distanceToTarget);
    const float dx = std::abs(distanceToTarget.x);
    // Being near in x is not enough to strike: with hitZRange 2 the target must also be less than
    // 1 m away in z, otherwise AI keeps walking to line up.
    if (dx <= attackRangeDistance)
        return range = std::abs(distanceToTarget.z) < hitZRange * 0.5f ? RANGE::ATTACKRANGE : RANGE::CLOSERANGE;
    if (dx < midRangeDistance) return range = RANGE::CLOSERANGE;
    if (dx <= closeRangeDistance) return range = RANGE::FARRANGE;
    return range = distance < farRangeDistance ? RANGE::MIDRANGE : RANGE::FARRANGE;
}

void EnemyAI::AI() {
    if (!fightRunning()) {
        holdStill();
        return;
    }
    LookAtTarget(target->transform().position());
    if (range != RANGE::ATTACKRANGE) {
        walkByTactic(false);
        return;
    }
    // This is the answer left by the last pitfall probe during a walk; no new probe is made here.
    if (cliffSpotted) {
        walkByTactic(true);
        return;
    }
    // Hit resets lastAttackTime too, so an enemy that was just struck waits a full interval before
    // it strikes.
    if (world().time().time() - lastAttackTime > attackInterval) ATTACK();
    else Ready();
}

// Exactly one tactic applies; next to a cliff an engaging enemy holds still and a close
// keeper keeps its distance without tolerance.
void EnemyAI::walkByTactic(bool cliffAhead) {
    switch (enemyTactic) {
        case ENEMYTACTIC::ENGAGE:
            if (!cliffAhead) WalkTo(attackRangeDistance, 0.0f);
            break;
        case ENEMYTACTIC::KEEPCLOSEDISTANCE:
            WalkTo(closeRangeDistance, cliffAhead ? 0.0f : RangeMarging);
            break;
        case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
            WalkTo(midRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::KEEPFARDISTANCE:
            WalkTo(farRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::STANDSTILL:
            Ready();
            break;
    }
}

// Frozen enemies keep their state but stop where they are: our floor has no friction, so a
// walk left running would glide on.
void EnemyAI::holdStill() {
    if (enemyState != UNITSTATE::WALK) return;
    Move(eng::Vec3(0.0f), 0.0f);
    if (animator) animator->SetAnimatorFloat(anim::MovementSpeed, 0.0f);
}

void EnemyAI::SetZSpread() {
    const float n = static_cast<float>(EnemyRoster::of(world()).listedCount());
    const float radius = capsule ? capsule->radius() : 0.0f;
    // Spreads the enemies evenly around zero, one body width apart at multiplier 1: with radius
    // 0.5 and three enemies, indices 0, 1 and 2 get -1, 0 and 1.
    ZSpread = zSpreadMultiplier * (2.0f * radius) * (static_cast<float>(spreadIndex_) - (n - 1.0f) * 0.5f);
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - 0.1f;
}

void EnemyAI::Death() {
    // A body already at zero can be told again; it dies once.
    if (isDead) return;
    // A pending Ready or a running knock-down would otherwise go on changing the state of the dead
    // body.
    stopEverything();
    enableAI = false;
    isDead = true;
    if (animator) animator->SetAnimatorBool(anim::IsDead, true);
    Move(eng::Vec3(0.0f), 0.0f);

    EnemyRoster::of(world()).RemoveEnemyFromList(&gameObject());
    // On the default layer the body no longer matches a HitLayerMask, which is built from the
    // player, enemy and destroyable layers.
    gameObject().setLayer(eng::Physics::DefaultLayer);

    // This reads the state the enemy died in, so DEATH may only be set afterwards: a body already
    // on the ground jerks where it lies instead of falling again.
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) startRoutine(GroundHit());
    else if (animator) animator->SetAnimatorTrigger("Death");

    GlobalAudioPlayer::PlaySFXAtPosition(world(), "EnemyDeath", transform().position());
    if (animator) animator->StartFlicker(DeathFlickerDelay);
    setState(UNITSTATE::DEATH);
    noteOnTimeline(" defeated", "enemies_defeated");
    DestroyUnit();
}

}  // namespace yb
