/*
 * Stands between a fighter's model and the unit that is its parent. Clip events arrive by name
 * through the calls bound in registerCalls(), and are either handled here as effects, sound and
 * shake or passed up by relayToUnit(). Pushing and blinking run as routines over several steps or
 * frames, so they hold their targets as Refs and test them before use. A missing animator, parent
 * or body is tolerated throughout.
 */
#include "game/fighting/units/UnitAnimator.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/effects/CamShake.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/effects/MathUtilities.h"

namespace yb {

void UnitAnimator::registerCalls() {
    bind("Ready", &UnitAnimator::Ready);
    bind("Check4Hit", &UnitAnimator::Check4Hit);
    // Calls with a parameter need a lambda to take the right member out of the argument: s for
    // text, f for a number.
    bind("PlaySFX", [this](const eng::CallArg& a) { PlaySFX(a.s); });
    bind("CamShake", [this](const eng::CallArg& a) { CamShake(a.f); });
    bind("SpawnProjectile", [this](const eng::CallArg& a) { SpawnProjectile(a.s); });
    bind("ShowHitEffect", &UnitAnimator::ShowHitEffect);
    bind("ShowDustEffectLand", &UnitAnimator::ShowDustEffectLand);
    bind("ShowDustEffectJump", &UnitAnimator::ShowDustEffectJump);
}

void UnitAnimator::findAnimator() {
    // An animator assigned beforehand is kept; the one on this object is only the fallback.
    if (!animator) animator = getComponent<eng::Animator>();
}

void UnitAnimator::awake() { findAnimator(); }

void UnitAnimator::start() {
    findAnimator();
    eng::GameObject* parent = parentObject();
    isplayer = parent && parent->compareTag("Player");
    // This overwrites any facing set before start(), so a different initial direction has to be
    // given afterwards.
    currentDirection = DIRECTION::Right;
}

eng::GameObject* UnitAnimator::parentObject() const {
    eng::Transform* p = transform().parent();
    return p ? &p->gameObject() : nullptr;
}

eng::Rigidbody* UnitAnimator::parentBody() const {
    eng::GameObject* parent = parentObject();
    return parent ? parent->getComponent<eng::Rigidbody>() : nullptr;
}

// --- Parameters ---------------------------------------------------------------------------------------

void UnitAnimator::SetAnimatorTrigger(std::string_view name) {
    if (eng::Animator* a = animator.get()) a->setTrigger(name);
}

void UnitAnimator::SetAnimatorBool(const eng::AnimatorParam& param, bool state) {
    if (eng::Animator* a = animator.get()) a->setBool(param.id, state, param.name);
}

void UnitAnimator::SetAnimatorFloat(const eng::AnimatorParam& param, float value) {
    if (eng::Animator* a = animator.get()) a->setFloat(param.id, value, param.name);
}

bool UnitAnimator::IsInState(const eng::AnimatorParam& state) const {
    const eng::Animator* a = animator.get();
    return a && a->isInState(state.id);
}

// --- Clip events ------------------------------------------------------------------------------------------

// The unit's fighting component (PlayerCombat or EnemyAI) answers clip events by name, so the
// model's driver needs to know neither. False when nothing on the unit answers that name.
bool UnitAnimator::relayToUnit(std::string_view event, const eng::CallArg& arg) {
    eng::GameObject* unit = parentObject();
    if (!unit) return false;
    // All components are asked before anything is sent, because the caller needs to know whether
    // the event was answered: SpawnProjectile() falls back on false and Check4Hit() logs a
    // warning. The message itself goes out once, to the whole unit.
    const eng::NameId id = world().lookupName(event);
    bool answers = false;
    for (const auto& c : unit->components()) answers = answers || c->hasCall(id);
    if (answers) unit->sendMessage(id, arg);
    return answers;
}

void UnitAnimator::Ready() { relayToUnit("Ready"); }

void UnitAnimator::Check4Hit() {
    eng::GameObject* parent = parentObject();
    // A model without a parent is passed over silently; the warning is for a unit on which nothing
    // answers "CheckForHit".
    if (!parent || relayToUnit("CheckForHit")) return;
    world().log().warning(std::string(isplayer ? "no player combat component" : "no enemy AI component") +
                          " found on gameObject '" + parent->name() + "'.");
}

// --- Effects -------------------------------------------------------------------------------------------------

void UnitAnimator::spawnEffect(const eng::Template& effect, float height) {
    // An effect left unset is simply not shown.
    if (!effect.valid()) return;
    world().resources().instantiate(effect, transform().position() + eng::Vec3(0.0f, height, 0.0f));
}

void UnitAnimator::ShowHitEffect() { spawnEffect(HitEffect, HitEffectHeight); }
void UnitAnimator::ShowDefendEffect() { spawnEffect(DefendEffect, DefendEffectHeight); }
void UnitAnimator::ShowDustEffectLand() { spawnEffect(DustEffectLand, DustEffectHeight); }
void UnitAnimator::ShowDustEffectJump() { spawnEffect(DustEffectJump, DustEffectHeight); }

void UnitAnimator::PlaySFX(std::string_view name) {
    GlobalAudioPlayer::PlaySFXAtPosition(world(), name, transform().position() + eng::Vec3(0.0f, SoundHeight, 0.0f));
}

void UnitAnimator::CamShake(float intensity) { yb::CamShake::ShakeMainCamera(world(), intensity); }

// --- Push and blink ----------------------------------------------------------------------------------------

void UnitAnimator::AddForce(float force) { startRoutine(PushRoutine(force)); }

eng::Routine UnitAnimator::PushRoutine(float force) {
    // The side is fixed when the push begins, so a fighter who turns during it is still pushed the
    // same way. Right gives -1 and Left gives 1 on the x axis.
    const float side = static_cast<float>(toInt(currentDirection));
    eng::Ref<eng::Rigidbody> body = parentBody();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await eng::nextPhysicsStep();
        // The body is fetched anew after each wait, as the unit may have been destroyed in the
        // meantime.
        eng::Rigidbody* b = body.get();
        if (!b) co_return;
        // The whole velocity is replaced at each step, so y and z are held at 0 while the push
        // lasts.
        b->setVelocity({side * eng::math::lerp(force, b->velocity().y, MathUtilities::Sinerp(0.0f, 1.0f, t)), 0.0f, 0.0f});
        // With a physics step of 0.02 s, t grows by 0.16 each time, so the loop sets the velocity
        // 7 times before t reaches 1.12 and ends it.
        t += world().time().fixedDeltaTime() * PushSpeedPerSecond;
    }
}

void UnitAnimator::StartFlicker(float delay) { startRoutine(FlickerRoutine(delay)); }

eng::Routine UnitAnimator::FlickerRoutine(float delay) {
    co_await eng::wait(delay);
    // The shapes are gathered after the delay, so ones added while waiting blink too. They are
    // then kept as Refs because a raw pointer could dangle across the frames that follow.
    std::vector<eng::RenderShape*> shapes;
    gameObject().getComponentsInChildren<eng::RenderShape>(shapes, true);
    std::vector<eng::Ref<eng::RenderShape>> renderers(shapes.begin(), shapes.end());
    float t = 0.0f;
    while (t < 1.0f) {
        const float speed = eng::math::lerp(FlickerSpeedStart, FlickerSpeedEnd, MathUtilities::Coserp(0.0f, 1.0f, t));
        // The sign of the sine decides visibility. At a steady speed of 15 it would change every
        // pi / 15, about 0.21 s, and at 35 about every 0.09 s.
        const bool visible = std::sin(speed * world().time().time()) > 0.0f;
        for (auto& r : renderers)
            if (r) r->visible = visible;
        t += world().time().deltaTime() * FlickerRatePerSecond;
        co_await eng::nextFrame();
    }
    // The last sine value may have left the shapes visible, so they are hidden before the removal.
    for (auto& r : renderers)
        if (r) r->visible = false;
    // Destroying the parent takes this model with it; a model without a parent removes itself.
    if (eng::GameObject* unit = parentObject()) world().destroy(unit);
    else world().destroy(&gameObject());
}

// --- Projectiles -----------------------------------------------------------------------------------------

// A fighter with a carried weapon fires from it himself ("FireProjectile"); any other shot
// leaves the model at hit height and keeps its own direction and damage.
void UnitAnimator::SpawnProjectile(std::string_view name) {
    // A true result means the unit has taken over the shot, so spawning here as well would fire
    // twice.
    if (relayToUnit("FireProjectile", eng::CallArg(std::string(name)))) return;
    world().resources().instantiate(name, transform().position() + eng::Vec3(0.0f, HitEffectHeight, 0.0f));
}

}  // namespace yb
