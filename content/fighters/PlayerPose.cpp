#include "content/fighters/PlayerPose.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/BodyPose.h"
#include "content/fighters/PlayerFighter.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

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

constexpr float Hold = 0.06f;  // s a blow stays out

float extension(float time, float impact, float length) { return blowExtension(time, impact, length, Hold); }

}  // namespace

PlayerBody buildPlayerBody(eng::GameObject& model, const PlayerFighterSpec& spec) {
    using eng::PrimitiveShape;
    PlayerBody b;
    b.pivot = model.world().createObject("Body", &model);
    b.pivot->transform().setLocalScale(eng::Vec3(spec.bodyScale));
    eng::GameObject& p = *b.pivot;
    b.legL = bodyPart(p, "LegL", HipL, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    b.legR = bodyPart(p, "LegR", HipR, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    bodyPart(p, "Torso", {0.0f, 1.22f, 0.0f}, PrimitiveShape::Box, {0.3f, 0.6f, 0.5f}, spec.shirtColor);
    bodyPart(p, "Belt", {0.0f, 0.93f, 0.0f}, PrimitiveShape::Box, {0.32f, 0.1f, 0.52f}, spec.teamColor);
    bodyPart(p, "Head", {0.0f, 1.7f, 0.0f}, PrimitiveShape::Sphere, eng::Vec3(0.3f), spec.skinColor);
    bodyPart(p, "Headband", {0.0f, 1.77f, 0.0f}, PrimitiveShape::Cylinder, {0.31f, 0.06f, 0.31f}, spec.teamColor);
    b.fistL = bodyPart(p, "FistL", GuardL, PrimitiveShape::Sphere, eng::Vec3(0.17f), spec.teamColor);
    b.fistR = bodyPart(p, "FistR", GuardR, PrimitiveShape::Sphere, eng::Vec3(0.17f), spec.teamColor);
    b.weaponBone = model.world().createObject("WeaponBone", b.fistR);
    return b;
}

void PlayerPose::setBody(const PlayerBody& body, const PlayerFighterSpec& spec) {
    rig_.pivot = body.pivot;
    rig_.fistL = body.fistL;
    rig_.fistR = body.fistR;
    rig_.legL = body.legL;
    rig_.legR = body.legR;
    rig_.weaponBone = body.weaponBone;
    fistLRest_ = GuardL;
    fistRRest_ = GuardR;
    if (!spec.punches.empty()) impacts_.punch = spec.punches.front().impact;
    if (!spec.kicks.empty()) impacts_.kick = spec.kicks.front().impact;
    impacts_.weapon = WeaponSwingImpact;
}

void PlayerPose::lateUpdate() {
    if (!animator_) animator_ = getComponent<eng::Animator>();
    const eng::Animator* a = animator_.get();
    if (!a || !a->controller() || !rig_.pivot) return;
    rig_.apply(pose(a->currentStateName(), a->stateTime(), a->normalizedTime()));
}

// One pose per animation state; anything else stands in guard.
BodyPose PlayerPose::pose(const std::string& state, float time, float normalized) const {
    BodyPose p;
    p.fistL = fistLRest_;
    p.fistR = fistRRest_;
    p.weapon = HeldWeaponTilt;
    using eng::math::lerp;
    const float length = normalized > 0.0f ? time / normalized : 0.5f;
    const float phase = std::sin(normalized * 2.0f * eng::math::Pi);

    if (state == "Idle") {
        p.fistL = lerp(fistLRest_, fistLRest_ + eng::Vec3(0.0f, 0.03f, 0.0f), 0.5f + 0.5f * phase);
    } else if (state == "Walk") {
        p.legL = 25.0f * phase;
        p.legR = -25.0f * phase;
    } else if (state == "Punch1") {
        p.fistL = lerp(fistLRest_, {-0.78f, 1.4f, 0.08f}, extension(time, impacts_.punch, length));
    } else if (state == "Punch2") {
        p.fistR = lerp(fistRRest_, {-0.78f, 1.38f, -0.06f}, extension(time, impacts_.punch, length));
    } else if (state == "Punch3") {
        const float e = extension(time, impacts_.punch + 0.08f, length);
        p.fistR = lerp(fistRRest_, {-0.9f, 1.45f, 0.0f}, e);
        p.bodyLean = 12.0f * e;
    } else if (state == "Kick1" || state == "Kick2" || state == "GroundKick") {
        const float e = extension(time, impacts_.kick, length);
        (state == "Kick1" ? p.legL : p.legR) = (state == "GroundKick" ? -45.0f : -95.0f) * e;
        p.bodyLean = -10.0f * e;
    } else if (state == "JumpKick") {
        p.legR = -90.0f * std::min(1.0f, time / 0.1f);
        p.legL = 40.0f;
    } else if (state == "GroundPunch") {
        const float e = extension(time, impacts_.punch + 0.1f, length);
        p.bodyLean = 35.0f * e;
        p.fistR = lerp(fistRRest_, {-0.55f, 0.55f, 0.0f}, e);
    } else if (state == WeaponSwingTrigger) {
        const float e = extension(time, impacts_.weapon, length);
        p.fistR = lerp({0.05f, 1.85f, -0.2f}, {-0.7f, 1.1f, -0.15f}, e);
        p.weapon = eng::math::lerp(40.0f, -100.0f, e);
    } else if (state == "Defend") {
        p.fistL = lerp(fistLRest_, {-0.3f, 1.62f, 0.1f}, 1.0f);
        p.fistR = lerp(fistRRest_, {-0.3f, 1.6f, -0.1f}, 1.0f);
    } else if (state == "Hit1" || state == "Hit2") {
        p.bodyLean = (state == "Hit1" ? -15.0f : -22.0f) * (1.0f - normalized);
    } else if (state == "JumpUp" || state == "Fall") {
        p.legL = -35.0f;
        p.legR = -15.0f;
    } else if (state == "Pickup") {
        p.bodyLean = 30.0f * std::sin(std::min(normalized, 1.0f) * eng::math::Pi);
    } else if (state == "KnockDown_Up" || state == "KnockDown_Down") {
        const float base = state == "KnockDown_Up" ? 0.0f : 0.5f;
        p.bodyLean = -90.0f * std::min(1.0f, base + 0.5f * normalized);
        p.bodyLift = LieLift * std::min(1.0f, normalized);
    } else if (state == "KnockDown_End" || state == "Death") {
        const float down = state == "Death" ? std::min(1.0f, normalized) : 1.0f;
        p.bodyLean = -90.0f * down;
        p.bodyLift = LieLift * down;
    } else if (state == "StandUp") {
        const float up = std::min(1.0f, normalized);
        p.bodyLean = -90.0f * (1.0f - up);
        p.bodyLift = LieLift * (1.0f - up);
    }
    return p;
}

}  // namespace yb::content
