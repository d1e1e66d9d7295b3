/*
 * Turns enemy records into playable enemies. Specs start from the built-in models, take over what
 * the data table says, and are then captured by two templates, one for the unit and one for its
 * visual model. The unit gets its body, health and AI from the spec; the model gets the animator,
 * the figure, its pose and a shadow. The two sides meet through names: the unit holds the model's
 * template name, and an attack's trigger names its animation state. tuneEnemy and scaleEnemy work
 * later, on a unit already built.
 */
#include "content/fighters/EnemyFighter.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/EnemyPose.h"
#include "content/fighters/FighterBuild.h"
#include "content/fighters/PlayerDataReader.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/units/SimpleBlobShadow.h"

namespace yb::content {

namespace {

// It also bounds a dead band: between -0.1 and 0.1 the enemy stands idle, so tiny speeds do not
// make the legs flicker.
constexpr float MovingSpeed = 0.1f;  // m/s: above this the walk plays
constexpr const char* EnemiesTable = "enemies.json";

// The arguments do not come in the order of the record: blow() takes those that describe the hit,
// while impact and move stay beside it for the animation and the pose.
EnemyAttackSpec attack(const char* trigger, const char* move, int damage, float duration, float impact, float size,
                       float distance, float height, const char* sound) {
    return {blow(trigger, damage, duration, size, distance, height, sound), impact, move};
}

// A missing or unknown name keeps the fallback; taking the headwear off needs an explicit "none".
EnemyHeadwear headwearOf(const std::string& name, EnemyHeadwear fallback) {
    if (name == "none") return EnemyHeadwear::None;
    if (name == "bandana") return EnemyHeadwear::Bandana;
    if (name == "helmet") return EnemyHeadwear::Helmet;
    if (name == "cap") return EnemyHeadwear::Cap;
    return fallback;
}

using R = PlayerDataReader;

EnemyAttackSpec readAttack(const ZRMap& m, const EnemyAttackSpec& base) {
    return {readBlow(m, base.damage), R::num(m, "impact", base.impact), R::text(m, "move", base.move)};
}

// Each value passes the present one as its default, so a record needs to list only what differs
// from its base. A new tuning field has to be added to the spec, here and in copyTuning, or it
// never reaches the AI.
void readTuning(const ZRMap& m, EnemyFighterSpec& s) {
    s.hp = R::integer(m, "hp", s.hp);
    s.walkSpeed = R::num(m, "walkSpeed", s.walkSpeed);
    s.walkBackwardSpeed = R::num(m, "walkBackwardSpeed", s.walkBackwardSpeed);
    s.attackInterval = R::num(m, "attackInterval", s.attackInterval);
    s.defendChance = R::num(m, "defendChance", s.defendChance);
    s.hitRecoveryTime = R::num(m, "hitRecoveryTime", s.hitRecoveryTime);
    s.standUpTime = R::num(m, "standUpTime", s.standUpTime);
    s.KnockdownTimeout = R::num(m, "KnockdownTimeout", s.KnockdownTimeout);
    s.KnockdownUpForce = R::num(m, "KnockdownUpForce", s.KnockdownUpForce);
    s.KnockbackForce = R::num(m, "KnockbackForce", s.KnockbackForce);
    s.hitZRange = R::num(m, "hitZRange", s.hitZRange);
    s.attackRangeDistance = R::num(m, "attackRangeDistance", s.attackRangeDistance);
    s.closeRangeDistance = R::num(m, "closeRangeDistance", s.closeRangeDistance);
    s.midRangeDistance = R::num(m, "midRangeDistance", s.midRangeDistance);
    s.farRangeDistance = R::num(m, "farRangeDistance", s.farRangeDistance);
    s.sightDistance = R::num(m, "sightDistance", s.sightDistance);
    s.zSpreadMultiplier = R::num(m, "zSpreadMultiplier", s.zSpreadMultiplier);
    s.lookaheadDistance = R::num(m, "lookaheadDistance", s.lookaheadDistance);
    s.PickRandomAttack = R::flag(m, "PickRandomAttack", s.PickRandomAttack);
    s.canDefendDuringAttack = R::flag(m, "canDefendDuringAttack", s.canDefendDuringAttack);
    s.AttackPlayerAirborne = R::flag(m, "AttackPlayerAirborne", s.AttackPlayerAirborne);
}

// Works on a copy, so one built-in model can serve as the base for several records.
EnemyFighterSpec readFighter(const ZRMap& m, const EnemyFighterSpec& base) {
    EnemyFighterSpec s = base;
    s.templateName = R::text(m, "template", s.templateName);
    s.displayName = R::text(m, "name", s.displayName);
    s.look = readLook(m, s.look);
    s.headwear = headwearOf(R::text(m, "headwear", ""), s.headwear);
    readTuning(m, s);
    s.attacks = R::records(m, "attacks", base.attacks, readAttack);
    return s;
}

}  // namespace

// Registration and the unit's modelName both go through this function; a name put together
// elsewhere could miss the registered template.
std::string enemyModelTemplate(const std::string& unitTemplate) { return unitTemplate + "Model"; }

// The thug comes first on purpose: loadEnemyFighters uses the front entry as the base for models
// it does not know.
std::vector<EnemyFighterSpec> defaultEnemyFighters() {
    EnemyFighterSpec thug;
    thug.walkSpeed = 2.3f;
    thug.attackInterval = 0.9f;
    thug.defendChance = 10.0f;
    thug.attacks = {attack("Jab", "jab", 2, 0.4f, 0.14f, 1.0f, 0.7f, 1.3f, "EnemyPunchHit"),
                    attack("Cross", "cross", 2, 0.45f, 0.16f, 1.0f, 0.75f, 1.3f, "EnemyPunchHit"),
                    attack("Kick", "kick", 3, 0.55f, 0.22f, 1.1f, 0.85f, 0.9f, "EnemyKickHit")};

    // Copied only after the thug is complete, so whatever is not set below, such as the ranges and
    // knock-down values, is the thug's. Changing the thug changes the other two as well.
    EnemyFighterSpec blocker = thug;
    blocker.templateName = "EnemyBlocker";
    blocker.displayName = "Blocker";
    blocker.look.teamColor = {0.55f, 0.2f, 0.75f, 1.0f};
    blocker.look.shirtColor = {0.2f, 0.38f, 0.25f, 1.0f};
    blocker.look.bulk = 1.2f;
    blocker.headwear = EnemyHeadwear::Helmet;
    blocker.hp = 16;
    blocker.walkSpeed = 1.7f;
    blocker.attackInterval = 1.4f;
    blocker.defendChance = 45.0f;
    blocker.attacks = {attack("Jab", "jab", 2, 0.4f, 0.14f, 1.0f, 0.7f, 1.3f, "EnemyPunchHit"),
                       attack("Uppercut", "uppercut", 4, 0.6f, 0.25f, 1.1f, 0.7f, 1.4f, "EnemyHeavyHit")};

    EnemyFighterSpec brute = thug;
    brute.templateName = "EnemyBruiser";
    brute.displayName = "Bruiser";
    brute.look.teamColor = {0.95f, 0.5f, 0.1f, 1.0f};
    brute.look.skinColor = {0.55f, 0.38f, 0.28f, 1.0f};
    brute.look.shirtColor = {0.12f, 0.12f, 0.13f, 1.0f};
    brute.look.bodyScale = 1.2f;
    brute.look.bulk = 1.35f;
    brute.headwear = EnemyHeadwear::None;
    brute.hp = 26;
    brute.walkSpeed = 1.4f;
    brute.attackInterval = 1.8f;
    brute.defendChance = 15.0f;
    brute.KnockbackForce = 2.5f;
    brute.PickRandomAttack = true;
    brute.attacks = {attack("HeavyPunch", "hook", 4, 0.7f, 0.3f, 1.2f, 0.8f, 1.4f, "EnemyHeavyHit"),
                     attack("Slam", "slam", 6, 1.0f, 0.5f, 1.3f, 0.8f, 1.0f, "EnemySlamHit")};
    // Index 1 is the Slam in the list just above; reordering that list would move the knock-down
    // to another blow.
    brute.attacks[1].damage.knockDown = true;
    return {thug, blocker, brute};
}

// As soon as the table yields one record, the result holds the table's models alone: a built-in
// model it does not name is left out. The built-in list is returned only when there are no records
// at all.
std::vector<EnemyFighterSpec> loadEnemyFighters(eng::World& world) {
    std::vector<EnemyFighterSpec> builtIn = defaultEnemyFighters();
    const ZRMap& table = R::readTable(world, EnemiesTable);
    std::vector<EnemyFighterSpec> fighters;
    for (const ZRMapRef& entry : R::maps(table, "enemies")) {
        const std::string name = R::text(*entry, "template", "");
        // A model of the data starts from the built-in one of the same name, if any.
        auto same = std::find_if(builtIn.begin(), builtIn.end(), [&](const EnemyFighterSpec& s) { return s.templateName == name; });
        // A record with an unknown name inherits the thug's values but keeps its own name. One
        // without a template name also ends up as "EnemyThug", the name it inherits.
        fighters.push_back(readFighter(*entry, same != builtIn.end() ? *same : builtIn.front()));
    }
    return fighters.empty() ? builtIn : fighters;
}

// ---- Animation -----------------------------------------------------------------------------------

std::shared_ptr<eng::AnimatorController> buildEnemyAnimator(const EnemyFighterSpec& spec) {
    using eng::ConditionMode;
    // Attack states are named after their triggers, the same names EnemyPose uses to find the
    // move, so both must be built from the same spec. When two attacks share a trigger, the first
    // one makes the state.
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = spec.templateName + "Animator";
    c->defaultState = "Idle";
    c->addBool("isDead").addFloat("MovementSpeed");
    for (const char* t : {"Idle", "Defend", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp",
                          "GroundHit", "Death"})
        c->addTrigger(t);

    eng::AnimatorState& idle = c->addState("Idle", 1.2f, true);
    // The sign of MovementSpeed tells forward from backward: 2.3 plays Walk, -1.2 plays WalkBack.
    idle.transitionTo("Walk").when("MovementSpeed", ConditionMode::Greater, MovingSpeed);
    idle.transitionTo("WalkBack").when("MovementSpeed", ConditionMode::Less, -MovingSpeed);
    for (const char* walk : {"Walk", "WalkBack"}) {
        eng::AnimatorState& s = c->addState(walk, 0.7f, true);
        // Both conditions together mean "inside the dead band"; either one alone would also hold
        // while the enemy moves one way at full speed.
        s.transitionTo("Idle").when("MovementSpeed", ConditionMode::Less, MovingSpeed)
            .when("MovementSpeed", ConditionMode::Greater, -MovingSpeed);
    }
    // A repeated Idle trigger must not restart the idle clip that is already playing.
    c->addAnyStateTransition("Idle").when("Idle").canTransitionToSelf = false;

    // The enemy returns to ready on its own timer; the clip only shows the blow and lands it.
    for (const EnemyAttackSpec& a : spec.attacks)
        if (a.damage.usable() && c->stateIndex(a.damage.animTrigger) < 0)
            addAttackState(*c, a.damage.animTrigger, a.damage.duration, a.impact, false);

    // Nothing else ends a block: the clip's end brings the enemy back to ready.
    constexpr float DefendClip = 0.45f;  // s
    eng::AnimatorState& defend = c->addState("Defend", DefendClip);
    // The event sits at the very end of the clip, the same moment the exit below falls due.
    defend.event(DefendClip, "Ready");
    defend.transitionTo("Idle").afterExitTime(1.0f);
    c->addState("Hit1", 0.4f).transitionTo("Idle").afterExitTime(1.0f);
    c->addState("Hit2", 0.4f).transitionTo("Idle").afterExitTime(1.0f);
    // The three knock-down states have no way out of their own. They hold their last pose, or loop
    // in the case of KnockDown_End, until a trigger moves the body on.
    c->addState("KnockDown_Up", 0.35f);
    c->addState("KnockDown_Down", 0.35f);
    c->addState("KnockDown_End", 1.0f, true);
    // A blow on the ground returns to lying by itself, not to Idle, so the enemy stays down until
    // StandUp is triggered.
    c->addState("GroundHit", 0.4f).transitionTo("KnockDown_End").afterExitTime(1.0f);
    // The clip lasts exactly as long as the standUpTime that copyTuning gives the AI, so the body
    // is upright when that time is over.
    c->addState("StandUp", spec.standUpTime).transitionTo("Idle").afterExitTime(1.0f);
    // No exit: the body stays down after the clip.
    c->addState("Death", 0.8f);
    // Each name is both a state and its trigger, and has to be in the trigger list above as well.
    for (const char* t : {"Defend", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "GroundHit",
                          "StandUp", "Death"})
        c->addAnyStateTransition(t).when(t);
    return c;
}

// ---- The fighter -----------------------------------------------------------------------------------------

namespace {

// The shadow hangs under the model rather than the body pivot, so it does not tilt when the body
// leans or falls; it follows the bone by its own component.
void addBlobShadow(eng::GameObject& model, eng::GameObject* bone, float size) {
    eng::GameObject* shadow = model.world().createObject("Shadow", &model);
    auto* disc = shadow->addComponent<eng::RenderShape>(eng::PrimitiveShape::Cylinder, eng::Vec3(0.7f, 0.01f, 0.7f),
                                                        eng::Vec4(0.0f, 0.0f, 0.0f, 0.35f));
    // Unlit keeps the disc an even dark patch whatever the scene's lights do.
    disc->unlit = true;
    auto* blob = shadow->addComponent<SimpleBlobShadow>();
    blob->FollowBone = bone;
    blob->BlobShadowSize = size;
    blob->DistanceScale = 3.0f;
    blob->Yoffset = 0.02f;
    // Only the environment counts as ground, so other fighters are left out of the search.
    blob->GroundLayerMask = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
}

// Health is not copied here: it goes to addUnitBody. The values are the model's own; a stage's
// scales are applied to the AI afterwards.
void copyTuning(EnemyAI& ai, const EnemyFighterSpec& spec) {
    ai.walkSpeed = spec.walkSpeed;
    ai.walkBackwardSpeed = spec.walkBackwardSpeed;
    ai.attackInterval = spec.attackInterval;
    ai.defendChance = spec.defendChance;
    ai.hitRecoveryTime = spec.hitRecoveryTime;
    ai.standUpTime = spec.standUpTime;
    ai.KnockdownTimeout = spec.KnockdownTimeout;
    ai.KnockdownUpForce = spec.KnockdownUpForce;
    ai.KnockbackForce = spec.KnockbackForce;
    ai.hitZRange = spec.hitZRange;
    ai.attackRangeDistance = spec.attackRangeDistance;
    ai.closeRangeDistance = spec.closeRangeDistance;
    ai.midRangeDistance = spec.midRangeDistance;
    ai.farRangeDistance = spec.farRangeDistance;
    ai.sightDistance = spec.sightDistance;
    ai.zSpreadMultiplier = spec.zSpreadMultiplier;
    ai.lookaheadDistance = spec.lookaheadDistance;
    ai.PickRandomAttack = spec.PickRandomAttack;
    ai.canDefendDuringAttack = spec.canDefendDuringAttack;
    ai.AttackPlayerAirborne = spec.AttackPlayerAirborne;
}

}  // namespace

// The body comes first because the AI is handed its rigidbody and capsule.
void buildEnemyFighter(eng::GameObject& root, const EnemyFighterSpec& spec) {
    const UnitBody unit = addUnitBody(root, "Enemy", eng::Physics::EnemyLayer, spec.hp, spec.look.bulk, spec.look.bodyScale);
    auto* ai = root.addComponent<EnemyAI>();
    ai->enableAI = true;
    ai->modelName = enemyModelTemplate(spec.templateName);
    ai->rb = unit.body;
    ai->capsule = unit.capsule;
    ai->CollisionLayer = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
    ai->pickARandomName = true;
    ai->enemyNamesList = root.world().resources().loadText(EnemyNamesResource);
    // The AI gets copies of the hit records alone; impact and move belong to the visual model.
    // Scaling a placed enemy therefore leaves the spec, and enemies built later, unchanged.
    for (const EnemyAttackSpec& a : spec.attacks) ai->AttackList.push_back(a.damage);
    copyTuning(*ai, spec);
}

// The pose component needs a finished body, and the shadow needs its torso, so the figure is built
// before both. The pose looks for its animator on this same object.
void buildEnemyModel(eng::GameObject& model, const EnemyFighterSpec& spec) {
    addAnimation(model, buildEnemyAnimator(spec));
    const FighterBody body = buildEnemyBody(model, spec);
    model.addComponent<EnemyPose>()->setBody(body, spec);
    // A broader body casts a broader shadow: 0.9 for bulk 1, about 1.2 for the bruiser's 1.35.
    addBlobShadow(model, body.torso, 0.9f * spec.look.bulk);
}

// Scales the values the enemy has now, so calling it twice compounds: a speed factor of 1.2 would
// become 1.44. An attackInterval factor below 1 makes the enemy strike more often.
void tuneEnemy(EnemyAI& enemy, const EnemyTuning& t) {
    scaleEnemy(enemy, t.health, t.damage);
    enemy.walkSpeed *= t.speed;
    enemy.walkBackwardSpeed *= t.speed;
    enemy.attackInterval *= t.attackInterval;
    // The bonus is added, not multiplied, so it also works on a model that never blocks. A blocker
    // at 45 with a bonus of 50 stops at 80; a negative bonus stops at 0.
    enemy.defendChance = std::clamp(enemy.defendChance + t.defendChanceBonus, 0.0f, MaxDefendChance);
}

// Rounds to the nearest whole number and keeps at least 1: damage 2 scaled by 1.3 gives 3, and by
// 0.2 gives 1 instead of a harmless 0. Without a HealthSystem only the damage changes.
void scaleEnemy(EnemyAI& enemy, float healthScale, float damageScale) {
    if (auto* health = enemy.getComponent<HealthSystem>()) {
        health->MaxHp = std::max(1, static_cast<int>(std::lround(static_cast<float>(health->MaxHp) * healthScale)));
        // Refills the health to the new maximum, so this belongs before the fight; later it would
        // heal the enemy.
        health->CurrentHp = health->MaxHp;
    }
    for (DamageObject& d : enemy.AttackList)
        d.damage = std::max(1, static_cast<int>(std::lround(static_cast<float>(d.damage) * damageScale)));
}

// The data is read once, here; templates keep the specs of that moment.
void registerEnemyTemplates(eng::World& world) {
    for (const EnemyFighterSpec& spec : loadEnemyFighters(world)) {
        // The spec is captured by value because the list lives only as long as this loop, while
        // the template is run later. A reference would dangle.
        world.resources().registerTemplate(spec.templateName, [spec](eng::GameObject& root) {
            root.setName(spec.templateName);
            buildEnemyFighter(root, spec);
        });
        world.resources().registerTemplate(enemyModelTemplate(spec.templateName), [spec](eng::GameObject& model) {
            model.setName("GFX");
            buildEnemyModel(model, spec);
        });
    }
}

}  // namespace yb::content
