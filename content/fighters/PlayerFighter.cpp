#include "content/fighters/PlayerFighter.h"

#include "content/fighters/Pickups.h"
#include "content/fighters/PlayerDataReader.h"
#include "content/fighters/PlayerPose.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/HealthSystem.h"
#include "game/fighting/InputManager.h"
#include "game/fighting/PlayerCombat.h"
#include "game/fighting/PlayerMovement.h"
#include "game/fighting/UnitAnimator.h"
#include "game/fighting/UnitState.h"

namespace yb::content {

namespace {

constexpr float CapsuleRadius = 0.35f;  // m
constexpr float CapsuleHeight = 1.8f;   // m
constexpr const char* PlayersTable = "players.json";

PlayerAttackSpec attack(const char* trigger, int damage, float duration, float impact, float size, float distance,
                        float height, const char* sound) {
    PlayerAttackSpec a;
    a.damage.animTrigger = trigger;
    a.damage.damage = damage;
    a.damage.duration = duration;
    a.damage.CollSize = size;
    a.damage.collDistance = distance;
    a.damage.collHeight = height;
    a.damage.hitSFX = sound;
    a.impact = impact;
    return a;
}

PlayerAttackSpec readAttack(const ZRMap& m, const PlayerAttackSpec& base) {
    using R = PlayerDataReader;
    PlayerAttackSpec a = base;
    DamageObject& d = a.damage;
    d.animTrigger = R::text(m, "trigger", d.animTrigger);
    d.damage = R::integer(m, "damage", d.damage);
    d.duration = R::num(m, "duration", d.duration);
    d.comboResetTime = R::num(m, "comboResetTime", d.comboResetTime);
    d.hitSFX = R::text(m, "hitSFX", d.hitSFX);
    d.knockDown = R::flag(m, "knockDown", d.knockDown);
    d.slowMotionEffect = R::flag(m, "slowMotionEffect", d.slowMotionEffect);
    d.DefenceOverride = R::flag(m, "DefenceOverride", d.DefenceOverride);
    d.isGroundAttack = R::flag(m, "isGroundAttack", d.isGroundAttack);
    d.CollSize = R::num(m, "CollSize", d.CollSize);
    d.collDistance = R::num(m, "collDistance", d.collDistance);
    d.collHeight = R::num(m, "collHeight", d.collHeight);
    a.impact = R::num(m, "impact", a.impact);
    return a;
}

std::vector<PlayerAttackSpec> readChain(const ZRMap& m, const char* key, const std::vector<PlayerAttackSpec>& base) {
    std::vector<ZRMapRef> entries = PlayerDataReader::maps(m, key);
    if (entries.empty()) return base;
    std::vector<PlayerAttackSpec> chain;
    for (size_t i = 0; i < entries.size(); ++i)
        chain.push_back(readAttack(*entries[i], i < base.size() ? base[i] : base.back()));
    return chain;
}

PlayerFighterSpec readFighter(const ZRMap& m) {
    using R = PlayerDataReader;
    PlayerFighterSpec s = defaultPlayerFighter();
    s.templateName = R::text(m, "template", s.templateName);
    s.displayName = R::text(m, "name", s.displayName);
    s.portrait = R::text(m, "portrait", s.portrait);
    s.teamColor = R::color(m, "teamColor", s.teamColor);
    s.skinColor = R::color(m, "skinColor", s.skinColor);
    s.shirtColor = R::color(m, "shirtColor", s.shirtColor);
    s.pantsColor = R::color(m, "pantsColor", s.pantsColor);
    s.bodyScale = R::num(m, "bodyScale", s.bodyScale);
    s.hp = R::integer(m, "hp", s.hp);
    s.walkSpeed = R::num(m, "walkSpeed", s.walkSpeed);
    s.ZSpeed = R::num(m, "ZSpeed", s.ZSpeed);
    s.JumpForce = R::num(m, "JumpForce", s.JumpForce);
    s.AirAcceleration = R::num(m, "AirAcceleration", s.AirAcceleration);
    s.AirMaxSpeed = R::num(m, "AirMaxSpeed", s.AirMaxSpeed);
    s.hitZRange = R::num(m, "hitZRange", s.hitZRange);
    s.hitRecoveryTime = R::num(m, "hitRecoveryTime", s.hitRecoveryTime);
    s.hitThreshold = R::num(m, "hitThreshold", s.hitThreshold);
    s.knockdownHitCount = R::integer(m, "knockdownHitCount", s.knockdownHitCount);
    s.KnockdownTimeout = R::num(m, "KnockdownTimeout", s.KnockdownTimeout);
    s.KnockdownStandUpTime = R::num(m, "KnockdownStandUpTime", s.KnockdownStandUpTime);
    s.KnockdownUpForce = R::num(m, "KnockdownUpForce", s.KnockdownUpForce);
    s.KnockbackForce = R::num(m, "KnockbackForce", s.KnockbackForce);
    s.GroundAttackDistance = R::num(m, "GroundAttackDistance", s.GroundAttackDistance);
    s.hitVoiceSFX = R::text(m, "hitVoiceSFX", s.hitVoiceSFX);
    s.knockdownVoiceSFX = R::text(m, "knockdownVoiceSFX", s.knockdownVoiceSFX);
    s.DeathVoiceSFX = R::text(m, "DeathVoiceSFX", s.DeathVoiceSFX);
    s.defenceHitSFX = R::text(m, "defenceHitSFX", s.defenceHitSFX);
    s.jumpUpVoice = R::text(m, "jumpUpVoice", s.jumpUpVoice);
    s.jumpLandVoice = R::text(m, "jumpLandVoice", s.jumpLandVoice);
    s.punches = readChain(m, "punches", s.punches);
    s.kicks = readChain(m, "kicks", s.kicks);
    if (ZRMapRef j = m.Item("jumpKick")) s.jumpKick = readAttack(*j, s.jumpKick);
    if (ZRMapRef g = m.Item("groundPunch")) s.groundPunch = readAttack(*g, s.groundPunch);
    if (ZRMapRef g = m.Item("groundKick")) s.groundKick = readAttack(*g, s.groundKick);
    return s;
}

}  // namespace

PlayerFighterSpec defaultPlayerFighter() {
    PlayerFighterSpec s;
    s.punches = {attack("Punch1", 2, 0.35f, 0.14f, 1.1f, 0.7f, 1.3f, "PunchHit"),
                 attack("Punch2", 2, 0.35f, 0.14f, 1.1f, 0.7f, 1.3f, "PunchHit"),
                 attack("Punch3", 4, 0.5f, 0.22f, 1.2f, 0.8f, 1.3f, "HeavyPunchHit")};
    s.punches[2].damage.knockDown = true;
    s.kicks = {attack("Kick1", 3, 0.45f, 0.2f, 1.2f, 0.9f, 0.9f, "KickHit"),
               attack("Kick2", 4, 0.55f, 0.26f, 1.2f, 0.95f, 1.0f, "KickHit")};
    s.kicks[1].damage.knockDown = true;
    s.jumpKick = attack("JumpKick", 4, 1.0f, 0.1f, 1.2f, 0.6f, 0.9f, "KickHit");
    s.jumpKick.damage.knockDown = true;
    s.groundPunch = attack("GroundPunch", 3, 0.5f, 0.25f, 1.4f, 0.6f, 0.3f, "GroundPunchHit");
    s.groundPunch.damage.isGroundAttack = true;
    s.groundKick = attack("GroundKick", 4, 0.6f, 0.3f, 1.4f, 0.7f, 0.3f, "GroundPunchHit");
    s.groundKick.damage.isGroundAttack = true;
    return s;
}

std::vector<PlayerFighterSpec> loadPlayerFighters(eng::World& world) {
    ZRMap table = PlayerDataReader::readTable(world, PlayersTable);
    std::vector<PlayerFighterSpec> fighters;
    for (const ZRMapRef& entry : PlayerDataReader::maps(table, "fighters")) fighters.push_back(readFighter(*entry));
    if (fighters.empty()) fighters.push_back(defaultPlayerFighter());
    return fighters;
}

// ---- Animation -----------------------------------------------------------------------------------

namespace {

// An attack clip: the blow lands at `impact`, the clip ends a little after the attack's duration.
void addAttackState(eng::AnimatorController& c, const std::string& name, float duration, float impact) {
    const float length = duration + AttackClipTail;
    eng::AnimatorState& s = c.addState(name, length);
    s.event(impact, "Check4Hit");
    s.event(length, "Ready");
    s.transitionTo("Idle").afterExitTime(1.0f);
    c.addTrigger(name);
    c.addAnyStateTransition(name).when(name);
}

void addReaction(eng::AnimatorController& c, const std::string& name, float length, const char* next) {
    c.addState(name, length).transitionTo(next).afterExitTime(1.0f);
}

}  // namespace

std::shared_ptr<eng::AnimatorController> buildPlayerAnimator(const PlayerFighterSpec& spec) {
    using eng::ConditionMode;
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = spec.templateName + "Animator";
    c->defaultState = "Idle";
    c->addBool("isGrounded", true).addBool("Falling").addBool("Defend").addBool("Death").addBool("JumpInProgress");
    c->addBool("JumpKickActive").addFloat("MovementSpeed");
    for (const char* t : {"Pickup", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp", "JumpUp"})
        c->addTrigger(t);

    eng::AnimatorState& idle = c->addState("Idle", 1.2f, true);
    idle.transitionTo("Walk").when("MovementSpeed", ConditionMode::Greater, 0.1f);
    idle.transitionTo("Defend").when("Defend");
    eng::AnimatorState& walk = c->addState("Walk", 0.6f, true);
    walk.transitionTo("Idle").when("MovementSpeed", ConditionMode::Less, 0.1f);
    walk.transitionTo("Defend").when("Defend");
    c->addState("Defend", 0.5f, true).transitionTo("Idle").when("Defend", ConditionMode::IfNot);
    eng::AnimatorState& jump = c->addState("JumpUp", 0.4f);
    jump.transitionTo("Idle").when("isGrounded").when("JumpInProgress", ConditionMode::IfNot);
    jump.transitionTo("Fall").when("Falling");
    c->addState("Fall", 0.5f, true).transitionTo("Idle").when("isGrounded");
    c->addAnyStateTransition("JumpUp").when("JumpUp");

    for (const auto* chain : {&spec.punches, &spec.kicks})
        for (const PlayerAttackSpec& a : *chain)
            if (a.damage.usable() && c->stateIndex(a.damage.animTrigger) < 0)
                addAttackState(*c, a.damage.animTrigger, a.damage.duration, a.impact);
    for (const PlayerAttackSpec* a : {&spec.groundPunch, &spec.groundKick})
        if (a->damage.usable() && c->stateIndex(a->damage.animTrigger) < 0)
            addAttackState(*c, a->damage.animTrigger, a->damage.duration, a->impact);
    addAttackState(*c, WeaponSwingTrigger, WeaponSwingClip - AttackClipTail, WeaponSwingImpact);
    // The jump kick hits through its own routine and ends on landing: no clip events.
    if (spec.jumpKick.damage.usable()) {
        c->addState(spec.jumpKick.damage.animTrigger, 0.5f).transitionTo("Fall").afterExitTime(1.0f);
        c->addTrigger(spec.jumpKick.damage.animTrigger);
        c->addAnyStateTransition(spec.jumpKick.damage.animTrigger).when(spec.jumpKick.damage.animTrigger);
    }

    addReaction(*c, "Pickup", 0.3f, "Idle");
    c->addAnyStateTransition("Pickup").when("Pickup");
    addReaction(*c, "Hit1", 0.4f, "Idle");
    addReaction(*c, "Hit2", 0.4f, "Idle");
    c->addAnyStateTransition("Hit1").when("Hit1");
    c->addAnyStateTransition("Hit2").when("Hit2");
    c->addState("KnockDown_Up", 0.35f);
    c->addState("KnockDown_Down", 0.35f);
    c->addState("KnockDown_End", 0.4f, true);
    addReaction(*c, "StandUp", spec.KnockdownStandUpTime, "Idle");
    for (const char* t : {"KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp"})
        c->addAnyStateTransition(t).when(t);
    c->addState("Death", 0.8f).transitionTo("Idle").when("Death", ConditionMode::IfNot);
    eng::AnimatorTransition& die = c->addAnyStateTransition("Death").when("Death");
    die.canTransitionToSelf = false;
    return c;
}

// ---- The fighter -----------------------------------------------------------------------------------------

namespace {

void copyAttacks(std::vector<DamageObject>& out, const std::vector<PlayerAttackSpec>& in) {
    out.clear();
    for (const PlayerAttackSpec& a : in) out.push_back(a.damage);
}

void addBodyPhysics(eng::GameObject& root) {
    auto* body = root.addComponent<eng::Rigidbody>();
    body->constraints = eng::FreezeRotation;
    auto* capsule = root.addComponent<eng::CapsuleCollider>();
    capsule->radius = CapsuleRadius;
    capsule->height = CapsuleHeight;
    capsule->center = {0.0f, CapsuleHeight * 0.5f, 0.0f};
}

void addMovement(eng::GameObject& root, const PlayerFighterSpec& spec) {
    auto* move = root.addComponent<PlayerMovement>();
    move->walkSpeed = spec.walkSpeed;
    move->ZSpeed = spec.ZSpeed;
    move->JumpForce = spec.JumpForce;
    move->AirAcceleration = spec.AirAcceleration;
    move->AirMaxSpeed = spec.AirMaxSpeed;
    move->CollisionLayer = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
    move->jumpUpVoice = spec.jumpUpVoice;
    move->jumpLandVoice = spec.jumpLandVoice;
}

void addCombat(eng::GameObject& root, const PlayerFighterSpec& spec, eng::GameObject* weaponBone) {
    auto* combat = root.addComponent<PlayerCombat>();
    copyAttacks(combat->PunchCombo, spec.punches);
    copyAttacks(combat->KickCombo, spec.kicks);
    combat->JumpKickData = spec.jumpKick.damage;
    combat->GroundPunchData = spec.groundPunch.damage;
    combat->GroundKickData = spec.groundKick.damage;
    combat->hitZRange = spec.hitZRange;
    combat->hitRecoveryTime = spec.hitRecoveryTime;
    combat->hitThreshold = spec.hitThreshold;
    combat->knockdownHitCount = spec.knockdownHitCount;
    combat->KnockdownTimeout = spec.KnockdownTimeout;
    combat->KnockdownStandUpTime = spec.KnockdownStandUpTime;
    combat->KnockdownUpForce = spec.KnockdownUpForce;
    combat->KnockbackForce = spec.KnockbackForce;
    combat->GroundAttackDistance = spec.GroundAttackDistance;
    combat->hitVoiceSFX = spec.hitVoiceSFX;
    combat->knockdownVoiceSFX = spec.knockdownVoiceSFX;
    combat->DeathVoiceSFX = spec.DeathVoiceSFX;
    combat->defenceHitSFX = spec.defenceHitSFX;
    combat->weaponBone = weaponBone;
}

// Effects come from the fight's effect templates when the game has registered them.
void setEffects(eng::World& world, UnitAnimator& driver) {
    auto pick = [&](const char* name) { return world.resources().hasTemplate(name) ? eng::Template{name} : eng::Template{}; };
    driver.HitEffect = pick("HitEffect");
    driver.DefendEffect = pick("DefendEffect");
    driver.DustEffectLand = pick("DustEffectLand");
    driver.DustEffectJump = pick("DustEffectJump");
}

}  // namespace

void buildPlayerFighter(eng::GameObject& root, const PlayerFighterSpec& spec) {
    eng::World& world = root.world();
    root.setTag("Player");
    root.setLayer(eng::Physics::PlayerLayer);
    addBodyPhysics(root);
    auto* health = root.addComponent<HealthSystem>();
    health->MaxHp = health->CurrentHp = spec.hp;
    root.addComponent<UnitState>();
    addMovement(root, spec);

    eng::GameObject* model = world.createObject("GFX", &root);
    auto* animator = model->addComponent<eng::Animator>();
    animator->setController(buildPlayerAnimator(spec));
    auto* driver = model->addComponent<UnitAnimator>();
    driver->animator = animator;
    setEffects(world, *driver);
    PlayerBody body = buildPlayerBody(*model, spec);
    model->addComponent<PlayerPose>()->setBody(body, spec);

    addCombat(root, spec, body.weaponBone);
}

void registerPlayerTemplates(eng::World& world) {
    // The fight scene makes its input manager from this when it has none.
    world.resources().registerTemplate("InputManager", [](eng::GameObject& root) {
        root.setName("InputManager");
        root.addComponent<InputManager>();
    });
    // The props the player picks up and breaks come with him, whichever scene places them.
    if (!world.resources().hasTemplate(PickupEffectTemplate)) registerPickupTemplates(world);
    for (const PlayerFighterSpec& spec : loadPlayerFighters(world)) {
        world.resources().registerTemplate(spec.templateName, [spec](eng::GameObject& root) {
            root.setName(spec.templateName);
            buildPlayerFighter(root, spec);
        });
    }
}

}  // namespace yb::content
