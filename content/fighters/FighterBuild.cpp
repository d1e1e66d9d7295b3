/*
 * Supplies the shared steps from which fighters are put together: attack records and looks, the
 * physical root, the attack clips and the animated model. Records and looks start from a base
 * value that a data entry overwrites field by field. addUnitBody works on the root object and
 * addAnimation on the model, while addAttackState fills a controller that a builder can then hand
 * to addAnimation.
 */
#include "content/fighters/FighterBuild.h"

#include "content/fighters/PlayerDataReader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/units/UnitAnimator.h"

namespace yb::content {

namespace {
using R = PlayerDataReader;
constexpr float CapsuleRadius = 0.35f;  // m
constexpr float CapsuleHeight = 1.8f;   // m
}  // namespace

DamageObject blow(const char* trigger, int damage, float duration, float size, float distance, float height,
                  const char* sound) {
    DamageObject d;
    d.animTrigger = trigger;
    d.damage = damage;
    d.duration = duration;
    d.CollSize = size;
    d.collDistance = distance;
    d.collHeight = height;
    d.hitSFX = sound;
    return d;
}

// Each read passes the field's present value as its fallback, so an absent or wrongly typed entry
// leaves the base as it was. With a base damage of 4 and only "damage": 7 in the data, damage
// becomes 7 and the rest stays.
DamageObject readBlow(const ZRMap& m, DamageObject d) {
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
    return d;
}

FighterLook readLook(const ZRMap& m, FighterLook look) {
    look.teamColor = R::color(m, "teamColor", look.teamColor);
    look.skinColor = R::color(m, "skinColor", look.skinColor);
    look.shirtColor = R::color(m, "shirtColor", look.shirtColor);
    look.pantsColor = R::color(m, "pantsColor", look.pantsColor);
    look.bodyScale = R::num(m, "bodyScale", look.bodyScale);
    look.bulk = R::num(m, "bulk", look.bulk);
    return look;
}

UnitBody addUnitBody(eng::GameObject& root, const char* tag, int layer, int hp, float bulk, float scale) {
    root.setTag(tag);
    root.setLayer(layer);
    UnitBody u;
    u.body = root.addComponent<eng::Rigidbody>();
    // Keeps the capsule upright; collisions could otherwise topple it.
    u.body->constraints = eng::FreezeRotation;
    u.capsule = root.addComponent<eng::CapsuleCollider>();
    u.capsule->setRadius(CapsuleRadius * bulk);
    u.capsule->setHeight(CapsuleHeight * scale);
    // Half the height as centre puts the capsule's foot on the origin at any scale: scale 1.0
    // gives a centre of 0.9 m, scale 1.5 gives 1.35 m.
    u.capsule->setCenter({0.0f, u.capsule->height() * 0.5f, 0.0f});
    auto* health = root.addComponent<HealthSystem>();
    health->MaxHp = health->CurrentHp = hp;
    return u;
}

void addAttackState(eng::AnimatorController& c, const std::string& name, float duration, float impact,
                    bool readyAtEnd) {
    // A 0.5 s attack gives a 0.6 s clip, and "Ready", where asked for, fires at 0.6 s.
    const float length = duration + AttackClipTail;
    eng::AnimatorState& s = c.addState(name, length);
    s.event(impact, "Check4Hit");
    if (readyAtEnd) s.event(length, "Ready");
    s.transitionTo("Idle").afterExitTime(1.0f);
    c.addTrigger(name);
    // One name serves as both state and trigger, so an attack's animTrigger must equal the name
    // passed here.
    c.addAnyStateTransition(name).when(name);
}

UnitAnimator& addAnimation(eng::GameObject& model, std::shared_ptr<eng::AnimatorController> controller) {
    eng::World& world = model.world();
    auto* animator = model.addComponent<eng::Animator>();
    animator->setController(std::move(controller));
    auto* driver = model.addComponent<UnitAnimator>();
    driver->animator = animator;
    // An effect that isn't registered becomes an empty template, so the driver never holds a name
    // the resources don't know.
    auto effect = [&](const char* name) { return world.resources().hasTemplate(name) ? eng::Template{name} : eng::Template{}; };
    driver->HitEffect = effect("HitEffect");
    driver->DefendEffect = effect("DefendEffect");
    driver->DustEffectLand = effect("DustEffectLand");
    driver->DustEffectJump = effect("DustEffectJump");
    return *driver;
}

}  // namespace yb::content
