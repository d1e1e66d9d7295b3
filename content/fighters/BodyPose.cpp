/*
 * Builds a fighter from primitive shapes hung under one pivot, then moves those shapes to match
 * what its animator is playing. buildFighterBody hands back the movable parts, and attach passes
 * them to the rig with the rest frame; until then lateUpdate finds no pivot and does nothing. In a
 * drawn frame lateUpdate starts from the rest pose, lets the subclass fill it in through ownPose,
 * and falls back on sharedPose when that declines. The rig remembers the last pose and writes only
 * the differences to the transforms.
 */
#include "content/fighters/BodyPose.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/ShapePart.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace yb::content {

namespace {

constexpr float LegLength = 0.9f;  // m
constexpr float LieLift = 0.18f;   // m, keeps a lying body above the floor
constexpr float Hold = 0.06f;      // s a blow stays out

// The same rotation the Euler helper gives for (0, 0, degrees), without its two identity turns.
eng::Quat aboutZ(float degrees) { return glm::angleAxis(degrees * eng::math::Deg2Rad, eng::Vec3(0, 0, 1)); }

// A null part is skipped, so a body without a weapon bone goes through the same code as an armed
// one.
void turn(eng::GameObject* part, float degrees) {
    if (part) part->transform().setLocalRotation(aboutZ(degrees));
}

void place(eng::GameObject* part, const eng::Vec3& at) {
    if (part) part->transform().setLocalPosition(at);
}

eng::GameObject* part(eng::GameObject& pivot, const char* name, const eng::Vec3& at, eng::PrimitiveShape shape,
                      const eng::Vec3& size, const eng::Vec4& color, const eng::Vec3& offset = eng::Vec3(0.0f)) {
    return &shapePart(pivot, name, at, shape, size, color, offset)->gameObject();
}

}  // namespace

FighterBody buildFighterBody(eng::GameObject& model, const FighterLook& look, const BodyFrame& frame,
                             const std::function<void(eng::GameObject& pivot)>& dressHead) {
    using eng::PrimitiveShape;
    FighterBody b;
    b.pivot = model.world().createObject("Body", &model);
    // The scale sits on the pivot, so the sizes and rest points below are written for a figure of
    // scale 1. The pivot's own position is outside that scale: a lift of 0.18 does not grow with
    // bodyScale.
    b.pivot->transform().setLocalScale(eng::Vec3(look.bodyScale));
    eng::GameObject& p = *b.pivot;
    const float w = look.bulk;
    const eng::Vec3 leg{0.2f, LegLength, 0.2f};
    // Half of LegLength downward, which puts the top of the leg at the hip: turning the part then
    // swings the foot instead of spinning the capsule about its middle.
    const eng::Vec3 hang{0.0f, -0.45f, 0.0f};
    b.legL = part(p, "LegL", frame.hipL, PrimitiveShape::Capsule, leg, look.pantsColor, hang);
    b.legR = part(p, "LegR", frame.hipR, PrimitiveShape::Capsule, leg, look.pantsColor, hang);
    b.torso = part(p, "Torso", {0.0f, 1.22f, 0.0f}, PrimitiveShape::Box, {0.3f * w, 0.6f, 0.5f * w}, look.shirtColor);
    // Belt and head are not handed back, as no pose moves them by themselves; they follow the
    // pivot.
    part(p, "Belt", {0.0f, 0.93f, 0.0f}, PrimitiveShape::Box, {0.32f * w, 0.1f, 0.52f * w}, look.teamColor);
    part(p, "Head", {0.0f, 1.7f, 0.0f}, PrimitiveShape::Sphere, eng::Vec3(0.3f), look.skinColor);
    if (dressHead) dressHead(p);
    // Fists grow with the square root of the bulk, so they swell less than the torso: bulk 1.35
    // gives 0.17 * 1.16, about 0.2.
    const float fist = 0.17f * std::sqrt(w);
    b.fistL = part(p, "FistL", frame.guardL, PrimitiveShape::Sphere, eng::Vec3(fist), look.teamColor);
    b.fistR = part(p, "FistR", frame.guardR, PrimitiveShape::Sphere, eng::Vec3(fist), look.teamColor);
    return b;
}

// Rises evenly to the impact, stays at 1 for Hold, then falls evenly to the clip's end. With
// impact 0.14 and length 0.4 the way back takes 0.2 s, so at 0.3 s the blow is still half out: 1 -
// 0.1 / 0.2 = 0.5.
float blowExtension(float time, float impact, float length) {
    if (time <= 0.0f) return 0.0f;
    if (time < impact) return time / std::max(impact, 1e-3f);
    if (time < impact + Hold) return 1.0f;
    // An impact too close to the clip's end leaves no time to return; the floor avoids a division
    // by zero or a negative span, and the limb snaps back.
    const float back = std::max(length - impact - Hold, 1e-3f);
    return std::clamp(1.0f - (time - impact - Hold) / back, 0.0f, 1.0f);
}

// Compares with the last pose applied, not with the transforms. A part moved by other code
// therefore stays where it was put until its own pose value changes.
void BodyRig::apply(const BodyPose& p) {
    // The first call writes every part, because shown_ then holds defaults that were never
    // applied.
    const bool all = first_;
    first_ = false;
    if (eng::GameObject* body = pivot.get()) {
        if (all || p.bodyLean != shown_.bodyLean) body->transform().setLocalRotation(aboutZ(p.bodyLean));
        if (all || p.bodyLift != shown_.bodyLift) body->transform().setLocalPosition({0.0f, p.bodyLift, 0.0f});
    }
    if (all || p.fistL != shown_.fistL) place(fistL.get(), p.fistL);
    if (all || p.fistR != shown_.fistR) place(fistR.get(), p.fistR);
    if (all || p.legL != shown_.legL) turn(legL.get(), p.legL);
    if (all || p.legR != shown_.legR) turn(legR.get(), p.legR);
    if (all || p.weapon != shown_.weapon) turn(weaponBone.get(), p.weapon);
    shown_ = p;
}

namespace {

// The states every fighter moves through alike.
enum class Shared : uint8_t { None, Walk, Hit1, Hit2, KnockDownUp, KnockDownDown, KnockDownEnd, GroundHit, Death, StandUp };

// The names must match the states of the animator controller exactly; any other name gives None,
// which leaves the pose at rest.
Shared sharedOf(const std::string& state) {
    if (state == "Walk" || state == "WalkBack") return Shared::Walk;
    if (state == "Hit1") return Shared::Hit1;
    if (state == "Hit2") return Shared::Hit2;
    if (state == "KnockDown_Up") return Shared::KnockDownUp;
    if (state == "KnockDown_Down") return Shared::KnockDownDown;
    if (state == "KnockDown_End") return Shared::KnockDownEnd;
    if (state == "GroundHit") return Shared::GroundHit;
    if (state == "Death") return Shared::Death;
    if (state == "StandUp") return Shared::StandUp;
    return Shared::None;
}

// The moves every fighter makes alike. A lean of `back` degrees tips the body backward.
void sharedPose(Shared state, float normalized, float cycle, float back, BodyPose& p) {
    switch (state) {
    case Shared::Walk:
        p.legL = 25.0f * cycle;
        p.legR = -25.0f * cycle;
        break;
    case Shared::Hit1:
    case Shared::Hit2:
        // The stagger is strongest on the first frame and fades to nothing: Hit1 leans 15 degrees
        // at the start and 7.5 halfway through.
        p.bodyLean = back * (state == Shared::Hit1 ? 15.0f : 22.0f) * (1.0f - normalized);
        break;
    case Shared::KnockDownUp:
    case Shared::KnockDownDown: {
        // The fall is split over two clips: the first leans from 0 to 45 degrees, the second
        // carries on from 45 to 90.
        const float base = state == Shared::KnockDownUp ? 0.0f : 0.5f;
        p.bodyLean = back * 90.0f * std::min(1.0f, base + 0.5f * normalized);
        p.bodyLift = LieLift * std::min(1.0f, normalized);
        break;
    }
    case Shared::KnockDownEnd:
    case Shared::GroundHit:
    case Shared::Death: {
        const float down = state == Shared::Death ? std::min(1.0f, normalized) : 1.0f;
        // A blow on a lying body makes it hop: the sine peaks halfway through the clip, at 0.18 +
        // 0.06 = 0.24, and is back to 0 at the end.
        const float jolt =
            state == Shared::GroundHit ? 0.06f * std::sin(std::min(normalized, 1.0f) * eng::math::Pi) : 0.0f;
        p.bodyLean = back * 90.0f * down;
        p.bodyLift = LieLift * down + jolt;
        break;
    }
    case Shared::StandUp: {
        const float up = std::min(1.0f, normalized);
        p.bodyLean = back * 90.0f * (1.0f - up);
        p.bodyLift = LieLift * (1.0f - up);
        break;
    }
    case Shared::None: break;
    }
}

}  // namespace

// The torso is not passed on, since it moves only with the pivot. The frame should be the one the
// body was built with, or the limbs jump to other rest points on the first pose.
void FighterPose::attach(const FighterBody& body, const BodyFrame& frame) {
    rig_.pivot = body.pivot;
    rig_.fistL = body.fistL;
    rig_.fistR = body.fistR;
    rig_.legL = body.legL;
    rig_.legR = body.legR;
    rig_.weaponBone = body.weaponBone;
    frame_ = frame;
}

// One pose per animation state; anything neither the fighter nor the shared moves know stands
// at rest, in guard.
void FighterPose::lateUpdate() {
    // Posing is only for show, so it is skipped when no frames are drawn.
    if (!world().app().framesDrawn) return;
    if (!animator_) animator_ = getComponent<eng::Animator>();
    const eng::Animator* a = animator_.get();
    if (!a || !a->controller() || !rig_.pivot) return;
    const float time = a->stateTime();
    const float normalized = a->normalizedTime();
    const std::string& state = a->currentStateName();
    // Both lookups compare strings, so their results are kept until the state name changes.
    if (!stateKnown_ || state != state_) {
        state_ = state;
        own_ = ownKey(state);
        shared_ = static_cast<uint8_t>(sharedOf(state));
        stateKnown_ = true;
    }
    const Clip clip{own_, time, normalized, normalized > 0.0f ? time / normalized : 0.5f,
                    std::sin(normalized * 2.0f * eng::math::Pi)};
    BodyPose p;
    p.fistL = frame_.guardL;
    p.fistR = frame_.guardR;
    p.weapon = frame_.weaponTilt;
    // A positive lean tips the top toward -x: backward for a body that looks along +x.
    if (!ownPose(clip, p)) sharedPose(static_cast<Shared>(shared_), clip.normalized, clip.cycle, frame_.facing, p);
    rig_.apply(p);
}

}  // namespace yb::content
