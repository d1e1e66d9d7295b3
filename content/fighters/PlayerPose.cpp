#include "content/fighters/PlayerPose.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/PlayerFighter.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/RenderShape.h"

namespace yb::content {

namespace {

// Model space: the fighter looks along -x, +y is up, z runs across his shoulders.
const eng::Vec3 HipL{0.0f, 0.9f, 0.14f};
const eng::Vec3 HipR{0.0f, 0.9f, -0.14f};
const eng::Vec3 GuardL{-0.3f, 1.38f, 0.2f};
const eng::Vec3 GuardR{-0.22f, 1.3f, -0.22f};
constexpr float LegLength = 0.9f;  // m
constexpr float LieLift = 0.18f;   // m, keeps a lying body above the floor
constexpr float HeldWeaponTilt = -25.0f;  // degrees forward of upright

eng::GameObject* part(eng::GameObject& parent, const char* name, const eng::Vec3& at, eng::PrimitiveShape shape,
                      const eng::Vec3& size, const eng::Vec4& color, const eng::Vec3& offset = eng::Vec3(0.0f)) {
    eng::GameObject* go = parent.world().createObject(name, &parent);
    go->transform().setLocalPosition(at);
    auto* r = go->addComponent<eng::RenderShape>(shape, size, color);
    r->offset = offset;
    return go;
}

// 0 at the clip start, 1 from the impact for a short hold, back to 0 at the end of the clip.
float extension(float time, float impact, float length) {
    constexpr float Hold = 0.06f;  // s the blow stays out
    if (time <= 0.0f) return 0.0f;
    if (time < impact) return time / std::max(impact, 1e-3f);
    if (time < impact + Hold) return 1.0f;
    const float back = std::max(length - impact - Hold, 1e-3f);
    return std::clamp(1.0f - (time - impact - Hold) / back, 0.0f, 1.0f);
}

eng::Quat aboutZ(float degrees) { return eng::math::euler(0.0f, 0.0f, degrees); }

}  // namespace

PlayerBody buildPlayerBody(eng::GameObject& model, const PlayerFighterSpec& spec) {
    using eng::PrimitiveShape;
    PlayerBody b;
    b.pivot = model.world().createObject("Body", &model);
    b.pivot->transform().setLocalScale(eng::Vec3(spec.bodyScale));
    eng::GameObject& p = *b.pivot;
    b.legL = part(p, "LegL", HipL, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    b.legR = part(p, "LegR", HipR, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    part(p, "Torso", {0.0f, 1.22f, 0.0f}, PrimitiveShape::Box, {0.3f, 0.6f, 0.5f}, spec.shirtColor);
    part(p, "Belt", {0.0f, 0.93f, 0.0f}, PrimitiveShape::Box, {0.32f, 0.1f, 0.52f}, spec.teamColor);
    part(p, "Head", {0.0f, 1.7f, 0.0f}, PrimitiveShape::Sphere, eng::Vec3(0.3f), spec.skinColor);
    part(p, "Headband", {0.0f, 1.77f, 0.0f}, PrimitiveShape::Cylinder, {0.31f, 0.06f, 0.31f}, spec.teamColor);
    b.fistL = part(p, "FistL", GuardL, PrimitiveShape::Sphere, eng::Vec3(0.17f), spec.teamColor);
    b.fistR = part(p, "FistR", GuardR, PrimitiveShape::Sphere, eng::Vec3(0.17f), spec.teamColor);
    b.weaponBone = model.world().createObject("WeaponBone", b.fistR);
    return b;
}

void PlayerPose::setBody(const PlayerBody& body, const PlayerFighterSpec& spec) {
    pivot_ = body.pivot;
    fistL_ = body.fistL;
    fistR_ = body.fistR;
    legL_ = body.legL;
    legR_ = body.legR;
    weaponBone_ = body.weaponBone;
    fistLRest_ = GuardL;
    fistRRest_ = GuardR;
    if (!spec.punches.empty()) impacts_.punch = spec.punches.front().impact;
    if (!spec.kicks.empty()) impacts_.kick = spec.kicks.front().impact;
    impacts_.weapon = WeaponSwingImpact;
}

void PlayerPose::lateUpdate() {
    if (!animator_) animator_ = getComponent<eng::Animator>();
    const eng::Animator* a = animator_.get();
    if (!a || !a->controller() || !pivot_) return;
    pose(a->currentStateName(), a->stateTime(), a->normalizedTime());
}

void PlayerPose::reach(eng::GameObject* p, const eng::Vec3& rest, const eng::Vec3& target, float amount) {
    if (p) p->transform().setLocalPosition(eng::math::lerp(rest, target, amount));
}

void PlayerPose::swingLeg(eng::GameObject* leg, float degrees) {
    if (leg) leg->transform().setLocalRotation(aboutZ(degrees));
}

// One pose per animation state; anything else stands in guard.
void PlayerPose::pose(const std::string& state, float time, float normalized) {
    eng::Transform& body = pivot_->transform();
    body.setLocalRotation(eng::math::identity());
    body.setLocalPosition(eng::Vec3(0.0f));
    reach(fistL_.get(), fistLRest_, fistLRest_, 0.0f);
    reach(fistR_.get(), fistRRest_, fistRRest_, 0.0f);
    swingLeg(legL_.get(), 0.0f);
    swingLeg(legR_.get(), 0.0f);
    swingLeg(weaponBone_.get(), HeldWeaponTilt);
    const float length = normalized > 0.0f ? time / normalized : 0.5f;
    const float phase = std::sin(normalized * 2.0f * eng::math::Pi);

    if (state == "Idle") {
        reach(fistL_.get(), fistLRest_, fistLRest_ + eng::Vec3(0.0f, 0.03f, 0.0f), 0.5f + 0.5f * phase);
    } else if (state == "Walk") {
        swingLeg(legL_.get(), 25.0f * phase);
        swingLeg(legR_.get(), -25.0f * phase);
    } else if (state == "Punch1") {
        reach(fistL_.get(), fistLRest_, {-0.78f, 1.4f, 0.08f}, extension(time, impacts_.punch, length));
    } else if (state == "Punch2") {
        reach(fistR_.get(), fistRRest_, {-0.78f, 1.38f, -0.06f}, extension(time, impacts_.punch, length));
    } else if (state == "Punch3") {
        const float e = extension(time, impacts_.punch + 0.08f, length);
        reach(fistR_.get(), fistRRest_, {-0.9f, 1.45f, 0.0f}, e);
        body.setLocalRotation(aboutZ(12.0f * e));
    } else if (state == "Kick1" || state == "Kick2" || state == "GroundKick") {
        const float e = extension(time, impacts_.kick, length);
        swingLeg(state == "Kick1" ? legL_.get() : legR_.get(), (state == "GroundKick" ? -45.0f : -95.0f) * e);
        body.setLocalRotation(aboutZ(-10.0f * e));
    } else if (state == "JumpKick") {
        swingLeg(legR_.get(), -90.0f * std::min(1.0f, time / 0.1f));
        swingLeg(legL_.get(), 40.0f);
    } else if (state == "GroundPunch") {
        const float e = extension(time, impacts_.punch + 0.1f, length);
        body.setLocalRotation(aboutZ(35.0f * e));
        reach(fistR_.get(), fistRRest_, {-0.55f, 0.55f, 0.0f}, e);
    } else if (state == WeaponSwingTrigger) {
        const float e = extension(time, impacts_.weapon, length);
        reach(fistR_.get(), {0.05f, 1.85f, -0.2f}, {-0.7f, 1.1f, -0.15f}, e);
        swingLeg(weaponBone_.get(), eng::math::lerp(40.0f, -100.0f, e));
    } else if (state == "Defend") {
        reach(fistL_.get(), fistLRest_, {-0.3f, 1.62f, 0.1f}, 1.0f);
        reach(fistR_.get(), fistRRest_, {-0.3f, 1.6f, -0.1f}, 1.0f);
    } else if (state == "Hit1" || state == "Hit2") {
        body.setLocalRotation(aboutZ((state == "Hit1" ? -15.0f : -22.0f) * (1.0f - normalized)));
    } else if (state == "JumpUp" || state == "Fall") {
        swingLeg(legL_.get(), -35.0f);
        swingLeg(legR_.get(), -15.0f);
    } else if (state == "Pickup") {
        body.setLocalRotation(aboutZ(30.0f * std::sin(std::min(normalized, 1.0f) * eng::math::Pi)));
    } else if (state == "KnockDown_Up" || state == "KnockDown_Down") {
        const float base = state == "KnockDown_Up" ? 0.0f : 0.5f;
        body.setLocalRotation(aboutZ(-90.0f * std::min(1.0f, base + 0.5f * normalized)));
        body.setLocalPosition({0.0f, LieLift * std::min(1.0f, normalized), 0.0f});
    } else if (state == "KnockDown_End" || state == "Death") {
        const float down = state == "Death" ? std::min(1.0f, normalized) : 1.0f;
        body.setLocalRotation(aboutZ(-90.0f * down));
        body.setLocalPosition({0.0f, LieLift * down, 0.0f});
    } else if (state == "StandUp") {
        const float up = std::min(1.0f, normalized);
        body.setLocalRotation(aboutZ(-90.0f * (1.0f - up)));
        body.setLocalPosition({0.0f, LieLift * (1.0f - up), 0.0f});
    }
}

}  // namespace yb::content
