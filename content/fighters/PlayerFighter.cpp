/*
 * Turns rows of the player table into fighter specs, and each spec into an object template that
 * can build the fighter. readFighter lays a row over the built-in default, registerPlayerTemplates
 * copies the finished spec into a template callback, and buildPlayerFighter spends it on the
 * capsule, movement, animator, model and combat. The same attack records feed the animator's
 * states and the combat data, so both work from one set of trigger names. Impact times go to the
 * animator and the pose, not to the combat records.
 */
#include "content/fighters/PlayerFighter.h"

#include "content/fighters/Pickups.h"
#include "content/fighters/PlayerDataReader.h"
#include "content/fighters/PlayerPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/economy/ArmourGuard.h"
#include "game/economy/ZrCharacterMetaAssigner.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/fighting/player/PlayerMovement.h"
#include "game/fighting/player/UnitState.h"

namespace yb::content {

namespace {

constexpr const char* PlayersTable = "players.json";

using R = PlayerDataReader;

// The impact time is kept beside the damage record rather than in it. Punch1 below, for example,
// becomes a blow of damage 2 lasting 0.35 s, with an impact of 0.14 s next to it.
PlayerAttackSpec attack(const char* trigger, int damage, float duration, float impact, float size, float distance,
                        float height, const char* sound) {
    return {blow(trigger, damage, duration, size, distance, height, sound), impact};
}

// The base attack supplies the fallback values, so a record needs to name only what differs from
// it.
PlayerAttackSpec readAttack(const ZRMap& m, const PlayerAttackSpec& base) {
    return {readBlow(m, base.damage), R::num(m, "impact", base.impact)};
}

PlayerFighterSpec readFighter(const ZRMap& m) {
    // Starting from the complete default lets each read below pass the field's present value as
    // its fallback. A row that gives only a template and an hp still ends up with speeds, sounds
    // and attacks.
    PlayerFighterSpec s = defaultPlayerFighter();
    s.templateName = R::text(m, "template", s.templateName);
    s.displayName = R::text(m, "name", s.displayName);
    s.portrait = R::text(m, "portrait", s.portrait);
    s.look = readLook(m, s.look);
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
    s.punches = R::records(m, "punches", s.punches, readAttack);
    s.kicks = R::records(m, "kicks", s.kicks, readAttack);
    // The single attacks are nested maps. When the key is absent the default attack stays as it
    // is; a jumpKick holding only an impact of 0.2 moves that time from 0.1 and keeps the
    // default's other values.
    if (ZRMapRef j = m.Item("jumpKick")) s.jumpKick = readAttack(*j, s.jumpKick);
    if (ZRMapRef g = m.Item("groundPunch")) s.groundPunch = readAttack(*g, s.groundPunch);
    if (ZRMapRef g = m.Item("groundKick")) s.groundKick = readAttack(*g, s.groundKick);
    return s;
}

}  // namespace

// The plain numbers and sounds come from the member initialisers of PlayerFighterSpec, so only the
// attacks are filled in here. Their trigger names are also the state names PlayerPose::ownKey
// looks for; a renamed trigger would lose its pose unless it is changed there too.
PlayerFighterSpec defaultPlayerFighter() {
    PlayerFighterSpec s;
    s.punches = {attack("Punch1", 2, 0.35f, 0.14f, 1.1f, 0.7f, 1.3f, "PunchHit"),
                 attack("Punch2", 2, 0.35f, 0.14f, 1.1f, 0.7f, 1.3f, "PunchHit"),
                 attack("Punch3", 4, 0.5f, 0.22f, 1.2f, 0.8f, 1.3f, "HeavyPunchHit")};
    // attack() has no parameter for the flags, so they are set afterwards by index. The last blow
    // of each chain is the one that knocks down: index 2 for the punches, index 1 for the kicks.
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
    const ZRMap& table = R::readTable(world, PlayersTable);
    std::vector<PlayerFighterSpec> fighters;
    for (const ZRMapRef& entry : R::maps(table, "fighters")) fighters.push_back(readFighter(*entry));
    // The result is never empty, so callers can count on at least the default fighter and its
    // "Player" template.
    if (fighters.empty()) fighters.push_back(defaultPlayerFighter());
    return fighters;
}

// ---- Animation -----------------------------------------------------------------------------------

namespace {

// Adds a state that plays once and moves on by itself when the clip is through: Hit1, at 0.4 s, is
// back in Idle after that time. What starts the state has to be added separately, as an any-state
// transition.
void addReaction(eng::AnimatorController& c, const std::string& name, float length, const char* next) {
    c.addState(name, length).transitionTo(next).afterExitTime(1.0f);
}

}  // namespace

// The moving-about states come first, then the attacks, then the reactions. This order matters to
// the attack loops, which skip a trigger whose name already has a state.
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
    // Idle leaves above 0.1 and Walk leaves below 0.1, so a speed of exactly 0.1 keeps whichever
    // state is running instead of flipping between them.
    walk.transitionTo("Idle").when("MovementSpeed", ConditionMode::Less, 0.1f);
    walk.transitionTo("Defend").when("Defend");
    c->addState("Defend", 0.5f, true).transitionTo("Idle").when("Defend", ConditionMode::IfNot);
    eng::AnimatorState& jump = c->addState("JumpUp", 0.4f);
    // Both conditions are needed. At take-off the fighter can still count as grounded, and with
    // isGrounded alone the jump would drop straight back to Idle.
    jump.transitionTo("Idle").when("isGrounded").when("JumpInProgress", ConditionMode::IfNot);
    jump.transitionTo("Fall").when("Falling");
    c->addState("Fall", 0.5f, true).transitionTo("Idle").when("isGrounded");
    c->addAnyStateTransition("JumpUp").when("JumpUp");

    // Chains may use one trigger more than once. For Punch1, Punch1, Punch3 the second entry finds
    // the state already there, so only one Punch1 state is made, with the duration and impact of
    // the first entry.
    for (const auto* chain : {&spec.punches, &spec.kicks})
        for (const PlayerAttackSpec& a : *chain)
            if (a.damage.usable() && c->stateIndex(a.damage.animTrigger) < 0)
                addAttackState(*c, a.damage.animTrigger, a.damage.duration, a.impact, true);
    // The ground attacks come after the chains, so one that shares a trigger with a punch or kick
    // reuses that state and its timing.
    for (const PlayerAttackSpec* a : {&spec.groundPunch, &spec.groundKick})
        if (a->damage.usable() && c->stateIndex(a->damage.animTrigger) < 0)
            addAttackState(*c, a->damage.animTrigger, a->damage.duration, a->impact, true);
    // Added for every fighter whatever the data says, because the swing belongs to the weapon and
    // not to the attack chains. The length passed is the 0.6 s clip less AttackClipTail.
    addAttackState(*c, WeaponSwingTrigger, WeaponSwingClip - AttackClipTail, WeaponSwingImpact, true);
    // The jump kick hits through its own routine and ends on landing: no clip events.
    if (spec.jumpKick.damage.usable()) {
        // The clip has a fixed length of 0.5 s and does not follow the attack's duration, which is
        // 1.0 s in the default. It then hands over to Fall, and Fall returns to Idle once the
        // fighter is grounded.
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
    // The three knockdown states have no way out of their own: each holds until another any-state
    // transition fires, normally the next trigger in the sequence. KnockDown_End loops, so the
    // fighter can lie there for any length of time.
    c->addState("KnockDown_Up", 0.35f);
    c->addState("KnockDown_Down", 0.35f);
    c->addState("KnockDown_End", 0.4f, true);
    // The clip lasts as long as the KnockdownStandUpTime that addCombat hands to the combat, so
    // the two stay in step when the data changes it.
    addReaction(*c, "StandUp", spec.KnockdownStandUpTime, "Idle");
    for (const char* t : {"KnockDown_Up", "KnockDown_Down", "KnockDown_End", "StandUp"})
        c->addAnyStateTransition(t).when(t);
    c->addState("Death", 0.8f).transitionTo("Idle").when("Death", ConditionMode::IfNot);
    eng::AnimatorTransition& die = c->addAnyStateTransition("Death").when("Death");
    // Death is a bool that stays set, unlike a trigger. If the state could be entered from itself,
    // the transition would keep firing and restart the clip for as long as the flag is true.
    die.canTransitionToSelf = false;
    return c;
}

// ---- The fighter -----------------------------------------------------------------------------------------

namespace {

// Replaces the combo outright, so nothing PlayerCombat already held stays in front of the
// fighter's own chain. The order is kept and the impact times are dropped.
void copyAttacks(std::vector<DamageObject>& out, const std::vector<PlayerAttackSpec>& in) {
    out.clear();
    for (const PlayerAttackSpec& a : in) out.push_back(a.damage);
}

void addMovement(eng::GameObject& root, const PlayerFighterSpec& spec) {
    auto* move = root.addComponent<PlayerMovement>();
    move->walkSpeed = spec.walkSpeed;
    move->ZSpeed = spec.ZSpeed;
    move->JumpForce = spec.JumpForce;
    move->AirAcceleration = spec.AirAcceleration;
    move->AirMaxSpeed = spec.AirMaxSpeed;
    // The mask holds the environment layer alone, so the layers of the fighters are not part of
    // it.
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

}  // namespace

// Logic components sit on the root, while the animation, the body and the pose sit on its "GFX"
// child. The model has to be built before the combat is added, because the combat needs the weapon
// bone made with the body.
void buildPlayerFighter(eng::GameObject& root, const PlayerFighterSpec& spec) {
    // Whatever his look, the player's capsule has the standard build.
    addUnitBody(root, "Player", eng::Physics::PlayerLayer, spec.hp);
    root.addComponent<UnitState>();
    addMovement(root, spec);

    eng::GameObject* model = root.world().createObject("GFX", &root);
    addAnimation(*model, buildPlayerAnimator(spec));
    const FighterBody body = buildPlayerBody(*model, spec);
    // The pose needs the finished body parts, and the spec for its impact times, so it is added
    // after buildPlayerBody.
    model->addComponent<PlayerPose>()->setBody(body, spec);

    addCombat(root, spec, body.weaponBone);
    // The chosen character's stats and the worn armour reach the fight through these.
    root.addComponent<ZrCharacterMetaAssigner>();
    root.addComponent<ArmourGuard>();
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
        // The spec is captured by value because the vector it comes from is gone when the loop
        // ends, while the template may be used much later. A reference would be left dangling.
        world.resources().registerTemplate(spec.templateName, [spec](eng::GameObject& root) {
            root.setName(spec.templateName);
            buildPlayerFighter(root, spec);
        });
    }
}

}  // namespace yb::content
