#include "content/fighters/EnemyFighter.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/EnemyPose.h"
#include "content/fighters/PlayerDataReader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/EnemyAI.h"
#include "game/fighting/HealthSystem.h"
#include "game/fighting/SimpleBlobShadow.h"
#include "game/fighting/UnitAnimator.h"

namespace yb::content {

namespace {

constexpr float CapsuleRadius = 0.35f;  // m
constexpr float CapsuleHeight = 1.8f;   // m
constexpr float AttackClipTail = 0.1f;  // s the clip runs past the attack's duration
constexpr float MovingSpeed = 0.1f;     // m/s: above this the walk plays
constexpr const char* EnemiesTable = "enemies.json";

EnemyAttackSpec attack(const char* trigger, const char* move, int damage, float duration, float impact, float size,
                       float distance, float height, const char* sound) {
    EnemyAttackSpec a;
    a.damage.animTrigger = trigger;
    a.damage.damage = damage;
    a.damage.duration = duration;
    a.damage.CollSize = size;
    a.damage.collDistance = distance;
    a.damage.collHeight = height;
    a.damage.hitSFX = sound;
    a.impact = impact;
    a.move = move;
    return a;
}

EnemyHeadwear headwearOf(const std::string& name, EnemyHeadwear fallback) {
    if (name == "none") return EnemyHeadwear::None;
    if (name == "bandana") return EnemyHeadwear::Bandana;
    if (name == "helmet") return EnemyHeadwear::Helmet;
    if (name == "cap") return EnemyHeadwear::Cap;
    return fallback;
}

EnemyAttackSpec readAttack(const ZRMap& m, const EnemyAttackSpec& base) {
    using R = PlayerDataReader;
    EnemyAttackSpec a = base;
    DamageObject& d = a.damage;
    d.animTrigger = R::text(m, "trigger", d.animTrigger);
    d.damage = R::integer(m, "damage", d.damage);
    d.duration = R::num(m, "duration", d.duration);
    d.hitSFX = R::text(m, "hitSFX", d.hitSFX);
    d.knockDown = R::flag(m, "knockDown", d.knockDown);
    d.slowMotionEffect = R::flag(m, "slowMotionEffect", d.slowMotionEffect);
    d.DefenceOverride = R::flag(m, "DefenceOverride", d.DefenceOverride);
    d.CollSize = R::num(m, "CollSize", d.CollSize);
    d.collDistance = R::num(m, "collDistance", d.collDistance);
    d.collHeight = R::num(m, "collHeight", d.collHeight);
    a.impact = R::num(m, "impact", a.impact);
    a.move = R::text(m, "move", a.move);
    return a;
}

void readLook(const ZRMap& m, EnemyFighterSpec& s) {
    using R = PlayerDataReader;
    s.displayName = R::text(m, "name", s.displayName);
    s.teamColor = R::color(m, "teamColor", s.teamColor);
    s.skinColor = R::color(m, "skinColor", s.skinColor);
    s.shirtColor = R::color(m, "shirtColor", s.shirtColor);
    s.pantsColor = R::color(m, "pantsColor", s.pantsColor);
    s.bodyScale = R::num(m, "bodyScale", s.bodyScale);
    s.bulk = R::num(m, "bulk", s.bulk);
    s.headwear = headwearOf(R::text(m, "headwear", ""), s.headwear);
}

void readTuning(const ZRMap& m, EnemyFighterSpec& s) {
    using R = PlayerDataReader;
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

EnemyFighterSpec readFighter(const ZRMap& m, const EnemyFighterSpec& base) {
    EnemyFighterSpec s = base;
    s.templateName = PlayerDataReader::text(m, "template", s.templateName);
    readLook(m, s);
    readTuning(m, s);
    std::vector<ZRMapRef> entries = PlayerDataReader::maps(m, "attacks");
    if (!entries.empty()) {
        std::vector<EnemyAttackSpec> list;
        for (size_t i = 0; i < entries.size(); ++i)
            list.push_back(readAttack(*entries[i], i < base.attacks.size() ? base.attacks[i] : base.attacks.back()));
        s.attacks = list;
    }
    return s;
}

}  // namespace

std::string enemyModelTemplate(const std::string& unitTemplate) { return unitTemplate + "Model"; }

std::vector<EnemyFighterSpec> defaultEnemyFighters() {
    EnemyFighterSpec thug;
    thug.walkSpeed = 2.3f;
    thug.attackInterval = 0.9f;
    thug.defendChance = 10.0f;
    thug.attacks = {attack("Jab", "jab", 2, 0.4f, 0.14f, 1.0f, 0.7f, 1.3f, "EnemyPunchHit"),
                    attack("Cross", "cross", 2, 0.45f, 0.16f, 1.0f, 0.75f, 1.3f, "EnemyPunchHit"),
                    attack("Kick", "kick", 3, 0.55f, 0.22f, 1.1f, 0.85f, 0.9f, "EnemyKickHit")};

    EnemyFighterSpec blocker = thug;
    blocker.templateName = "EnemyBlocker";
    blocker.displayName = "Blocker";
    blocker.teamColor = {0.55f, 0.2f, 0.75f, 1.0f};
    blocker.shirtColor = {0.2f, 0.38f, 0.25f, 1.0f};
    blocker.bulk = 1.2f;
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
    brute.teamColor = {0.95f, 0.5f, 0.1f, 1.0f};
    brute.skinColor = {0.55f, 0.38f, 0.28f, 1.0f};
    brute.shirtColor = {0.12f, 0.12f, 0.13f, 1.0f};
    brute.bodyScale = 1.2f;
    brute.bulk = 1.35f;
    brute.headwear = EnemyHeadwear::None;
    brute.hp = 26;
    brute.walkSpeed = 1.4f;
    brute.attackInterval = 1.8f;
    brute.defendChance = 15.0f;
    brute.KnockbackForce = 2.5f;
    brute.PickRandomAttack = true;
    brute.attacks = {attack("HeavyPunch", "hook", 4, 0.7f, 0.3f, 1.2f, 0.8f, 1.4f, "EnemyHeavyHit"),
                     attack("Slam", "slam", 6, 1.0f, 0.5f, 1.3f, 0.8f, 1.0f, "EnemySlamHit")};
    brute.attacks[1].damage.knockDown = true;
    return {thug, blocker, brute};
}

std::vector<EnemyFighterSpec> loadEnemyFighters(eng::World& world) {
    std::vector<EnemyFighterSpec> builtIn = defaultEnemyFighters();
    ZRMap table = PlayerDataReader::readTable(world, EnemiesTable);
    std::vector<EnemyFighterSpec> fighters;
    for (const ZRMapRef& entry : PlayerDataReader::maps(table, "enemies")) {
        const std::string name = PlayerDataReader::text(*entry, "template", "");
        // A model of the data starts from the built-in one of the same name, if any.
        auto same = std::find_if(builtIn.begin(), builtIn.end(), [&](const EnemyFighterSpec& s) { return s.templateName == name; });
        fighters.push_back(readFighter(*entry, same != builtIn.end() ? *same : builtIn.front()));
    }
    return fighters.empty() ? builtIn : fighters;
}

// ---- Animation -----------------------------------------------------------------------------------

std::shared_ptr<eng::AnimatorController> buildEnemyAnimator(const EnemyFighterSpec& spec) {
    using eng::ConditionMode;
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = spec.templateName + "Animator";
    c->defaultState = "Idle";
    c->addBool("isDead").addFloat("MovementSpeed");
    for (const char* t : {"Idle", "Defend", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp",
                          "GroundHit", "Death"})
        c->addTrigger(t);

    eng::AnimatorState& idle = c->addState("Idle", 1.2f, true);
    idle.transitionTo("Walk").when("MovementSpeed", ConditionMode::Greater, MovingSpeed);
    idle.transitionTo("WalkBack").when("MovementSpeed", ConditionMode::Less, -MovingSpeed);
    for (const char* walk : {"Walk", "WalkBack"}) {
        eng::AnimatorState& s = c->addState(walk, 0.7f, true);
        s.transitionTo("Idle").when("MovementSpeed", ConditionMode::Less, MovingSpeed)
            .when("MovementSpeed", ConditionMode::Greater, -MovingSpeed);
    }
    c->addAnyStateTransition("Idle").when("Idle").canTransitionToSelf = false;

    // The enemy returns to ready on its own timer; the clip only shows the blow and lands it.
    for (const EnemyAttackSpec& a : spec.attacks) {
        const std::string& name = a.damage.animTrigger;
        if (!a.damage.usable() || c->stateIndex(name) >= 0) continue;
        eng::AnimatorState& s = c->addState(name, a.damage.duration + AttackClipTail);
        s.event(a.impact, "Check4Hit");
        s.transitionTo("Idle").afterExitTime(1.0f);
        c->addTrigger(name);
        c->addAnyStateTransition(name).when(name);
    }

    // Nothing else ends a block: the clip's end brings the enemy back to ready.
    constexpr float DefendClip = 0.45f;  // s
    eng::AnimatorState& defend = c->addState("Defend", DefendClip);
    defend.event(DefendClip, "Ready");
    defend.transitionTo("Idle").afterExitTime(1.0f);
    c->addState("Hit1", 0.4f).transitionTo("Idle").afterExitTime(1.0f);
    c->addState("Hit2", 0.4f).transitionTo("Idle").afterExitTime(1.0f);
    c->addState("KnockDown_Up", 0.35f);
    c->addState("KnockDown_Down", 0.35f);
    c->addState("KnockDown_End", 1.0f, true);
    c->addState("GroundHit", 0.4f).transitionTo("KnockDown_End").afterExitTime(1.0f);
    c->addState("StandUp", spec.standUpTime).transitionTo("Idle").afterExitTime(1.0f);
    c->addState("Death", 0.8f);
    for (const char* t : {"Defend", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "GroundHit",
                          "StandUp", "Death"})
        c->addAnyStateTransition(t).when(t);
    return c;
}

// ---- The fighter -----------------------------------------------------------------------------------------

namespace {

eng::Template effect(eng::World& world, const char* name) {
    return world.resources().hasTemplate(name) ? eng::Template{name} : eng::Template{};
}

void addBlobShadow(eng::GameObject& model, eng::GameObject* bone, float size) {
    eng::GameObject* shadow = model.world().createObject("Shadow", &model);
    auto* disc = shadow->addComponent<eng::RenderShape>(eng::PrimitiveShape::Cylinder, eng::Vec3(0.7f, 0.01f, 0.7f),
                                                        eng::Vec4(0.0f, 0.0f, 0.0f, 0.35f));
    disc->unlit = true;
    auto* blob = shadow->addComponent<SimpleBlobShadow>();
    blob->FollowBone = bone;
    blob->BlobShadowSize = size;
    blob->DistanceScale = 3.0f;
    blob->Yoffset = 0.02f;
    blob->GroundLayerMask = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
}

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

void buildEnemyFighter(eng::GameObject& root, const EnemyFighterSpec& spec) {
    eng::World& world = root.world();
    root.setTag("Enemy");
    root.setLayer(eng::Physics::EnemyLayer);
    auto* body = root.addComponent<eng::Rigidbody>();
    body->constraints = eng::FreezeRotation;
    auto* capsule = root.addComponent<eng::CapsuleCollider>();
    capsule->radius = CapsuleRadius * spec.bulk;
    capsule->height = CapsuleHeight * spec.bodyScale;
    capsule->center = {0.0f, capsule->height * 0.5f, 0.0f};
    auto* health = root.addComponent<HealthSystem>();
    health->MaxHp = health->CurrentHp = spec.hp;

    auto* ai = root.addComponent<EnemyAI>();
    ai->enableAI = true;
    ai->modelName = enemyModelTemplate(spec.templateName);
    ai->rb = body;
    ai->capsule = capsule;
    ai->CollisionLayer = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
    ai->pickARandomName = true;
    ai->enemyNamesList = world.resources().loadText(EnemyNamesResource);
    for (const EnemyAttackSpec& a : spec.attacks) ai->AttackList.push_back(a.damage);
    copyTuning(*ai, spec);
}

void buildEnemyModel(eng::GameObject& model, const EnemyFighterSpec& spec) {
    eng::World& world = model.world();
    auto* animator = model.addComponent<eng::Animator>();
    animator->setController(buildEnemyAnimator(spec));
    auto* driver = model.addComponent<UnitAnimator>();
    driver->animator = animator;
    driver->HitEffect = effect(world, "HitEffect");
    driver->DefendEffect = effect(world, "DefendEffect");
    driver->DustEffectLand = effect(world, "DustEffectLand");
    driver->DustEffectJump = effect(world, "DustEffectJump");
    EnemyBody body = buildEnemyBody(model, spec);
    model.addComponent<EnemyPose>()->setBody(body, spec);
    addBlobShadow(model, body.torso, 0.9f * spec.bulk);
}

void scaleEnemy(EnemyAI& enemy, float healthScale, float damageScale) {
    if (auto* health = enemy.getComponent<HealthSystem>()) {
        health->MaxHp = std::max(1, static_cast<int>(std::lround(static_cast<float>(health->MaxHp) * healthScale)));
        health->CurrentHp = health->MaxHp;
    }
    for (DamageObject& d : enemy.AttackList)
        d.damage = std::max(1, static_cast<int>(std::lround(static_cast<float>(d.damage) * damageScale)));
}

void registerEnemyTemplates(eng::World& world) {
    for (const EnemyFighterSpec& spec : loadEnemyFighters(world)) {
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
