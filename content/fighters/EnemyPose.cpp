#include "content/fighters/EnemyPose.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/BodyPose.h"
#include "content/fighters/EnemyFighter.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace yb::content {

namespace {

// Model space: the enemy looks along +x, +y is up, z runs across his shoulders.
const eng::Vec3 HipL{0.0f, 0.9f, -0.14f};
const eng::Vec3 HipR{0.0f, 0.9f, 0.14f};
const eng::Vec3 GuardL{0.28f, 1.36f, -0.2f};
const eng::Vec3 GuardR{0.2f, 1.28f, 0.22f};
constexpr float LegLength = 0.9f;  // m
constexpr float LieLift = 0.18f;   // m, keeps a lying body above the floor
constexpr float Hold = 0.06f;      // s a blow stays out

float extension(float time, float impact, float length) { return blowExtension(time, impact, length, Hold); }

void addHeadwear(eng::GameObject& p, const EnemyFighterSpec& spec) {
    using eng::PrimitiveShape;
    switch (spec.headwear) {
        case EnemyHeadwear::Bandana:
            bodyPart(p, "Bandana", {0.0f, 1.76f, 0.0f}, PrimitiveShape::Cylinder, {0.31f, 0.07f, 0.31f}, spec.teamColor);
            break;
        case EnemyHeadwear::Helmet:
            bodyPart(p, "Helmet", {-0.01f, 1.76f, 0.0f}, PrimitiveShape::Sphere, {0.34f, 0.24f, 0.34f}, spec.teamColor);
            break;
        case EnemyHeadwear::Cap:
            bodyPart(p, "Cap", {0.0f, 1.8f, 0.0f}, PrimitiveShape::Cylinder, {0.3f, 0.1f, 0.3f}, spec.teamColor);
            bodyPart(p, "Peak", {0.15f, 1.76f, 0.0f}, PrimitiveShape::Box, {0.16f, 0.03f, 0.22f}, spec.teamColor);
            break;
        case EnemyHeadwear::None:
            break;
    }
}

}  // namespace

EnemyBody buildEnemyBody(eng::GameObject& model, const EnemyFighterSpec& spec) {
    using eng::PrimitiveShape;
    EnemyBody b;
    b.pivot = model.world().createObject("Body", &model);
    b.pivot->transform().setLocalScale(eng::Vec3(spec.bodyScale));
    eng::GameObject& p = *b.pivot;
    const float w = spec.bulk;
    b.legL = bodyPart(p, "LegL", HipL, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    b.legR = bodyPart(p, "LegR", HipR, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    b.torso = bodyPart(p, "Torso", {0.0f, 1.22f, 0.0f}, PrimitiveShape::Box, {0.3f * w, 0.6f, 0.5f * w}, spec.shirtColor);
    bodyPart(p, "Belt", {0.0f, 0.93f, 0.0f}, PrimitiveShape::Box, {0.32f * w, 0.1f, 0.52f * w}, spec.teamColor);
    bodyPart(p, "Head", {0.0f, 1.7f, 0.0f}, PrimitiveShape::Sphere, eng::Vec3(0.3f), spec.skinColor);
    addHeadwear(p, spec);
    const float fist = 0.17f * std::sqrt(w);
    b.fistL = bodyPart(p, "FistL", GuardL, PrimitiveShape::Sphere, eng::Vec3(fist), spec.teamColor);
    b.fistR = bodyPart(p, "FistR", GuardR, PrimitiveShape::Sphere, eng::Vec3(fist), spec.teamColor);
    return b;
}

void EnemyPose::setBody(const EnemyBody& body, const EnemyFighterSpec& spec) {
    rig_.pivot = body.pivot;
    rig_.fistL = body.fistL;
    rig_.fistR = body.fistR;
    rig_.legL = body.legL;
    rig_.legR = body.legR;
    for (const EnemyAttackSpec& a : spec.attacks) moves_[a.damage.animTrigger] = {a.move, a.impact};
}

void EnemyPose::lateUpdate() {
    if (!animator_) animator_ = getComponent<eng::Animator>();
    const eng::Animator* a = animator_.get();
    if (!a || !a->controller() || !rig_.pivot) return;
    rig_.apply(pose(a->currentStateName(), a->stateTime(), a->normalizedTime()));
}

// Positive leans tip the top of a part toward the enemy's back (-x).
void EnemyPose::strike(const Move& m, float time, float length, BodyPose& p) const {
    using eng::math::lerp;
    const float e = extension(time, m.impact, length);
    if (m.kind == "cross") {
        p.fistR = lerp(GuardR, {0.8f, 1.38f, 0.05f}, e);
        p.bodyLean = -8.0f * e;
    } else if (m.kind == "hook") {
        p.fistR = lerp(GuardR, {0.6f, 1.45f, -0.3f}, e);
        p.bodyLean = -6.0f * e;
    } else if (m.kind == "uppercut") {
        p.fistR = lerp({0.15f, 0.95f, 0.15f}, {0.55f, 1.75f, 0.05f}, e);
        p.bodyLean = -12.0f * e;
    } else if (m.kind == "kick") {
        p.legR = 95.0f * e;
        p.bodyLean = 10.0f * e;
    } else if (m.kind == "slam") {
        // Both fists go up over the head, then come down in front.
        const float raise = std::min(1.0f, time / std::max(m.impact * 0.6f, 1e-3f));
        const eng::Vec3 up{0.0f, 2.1f, 0.0f};
        const eng::Vec3 down{0.75f, 0.75f, 0.0f};
        const eng::Vec3 at = time < m.impact * 0.6f ? lerp(GuardL, up, raise) : lerp(up, down, e);
        p.fistL = at - eng::Vec3(0.0f, 0.0f, 0.12f);
        p.fistR = at + eng::Vec3(0.0f, 0.0f, 0.12f);
        p.bodyLean = time < m.impact ? 10.0f * raise : -25.0f * e;
    } else {
        p.fistL = lerp(GuardL, {0.8f, 1.4f, -0.08f}, e);
    }
}

// One pose per animation state; anything else stands in guard.
BodyPose EnemyPose::pose(const std::string& state, float time, float normalized) const {
    BodyPose p;
    p.fistL = GuardL;
    p.fistR = GuardR;
    using eng::math::lerp;
    const float length = normalized > 0.0f ? time / normalized : 0.5f;
    const float phase = std::sin(normalized * 2.0f * eng::math::Pi);

    if (auto it = moves_.find(state); it != moves_.end()) {
        strike(it->second, time, length, p);
    } else if (state == "Idle") {
        p.fistR = lerp(GuardR, GuardR + eng::Vec3(0.0f, 0.03f, 0.0f), 0.5f + 0.5f * phase);
    } else if (state == "Walk" || state == "WalkBack") {
        p.legL = 25.0f * phase;
        p.legR = -25.0f * phase;
    } else if (state == "Defend") {
        p.fistL = lerp(GuardL, {0.3f, 1.62f, -0.1f}, 1.0f);
        p.fistR = lerp(GuardR, {0.3f, 1.6f, 0.1f}, 1.0f);
        p.bodyLean = 6.0f;
    } else if (state == "Hit1" || state == "Hit2") {
        p.bodyLean = (state == "Hit1" ? 15.0f : 22.0f) * (1.0f - normalized);
    } else if (state == "KnockDown_Up" || state == "KnockDown_Down") {
        const float base = state == "KnockDown_Up" ? 0.0f : 0.5f;
        p.bodyLean = 90.0f * std::min(1.0f, base + 0.5f * normalized);
        p.bodyLift = LieLift * std::min(1.0f, normalized);
    } else if (state == "KnockDown_End" || state == "GroundHit" || state == "Death") {
        const float down = state == "Death" ? std::min(1.0f, normalized) : 1.0f;
        const float jolt = state == "GroundHit" ? 0.06f * std::sin(std::min(normalized, 1.0f) * eng::math::Pi) : 0.0f;
        p.bodyLean = 90.0f * down;
        p.bodyLift = LieLift * down + jolt;
    } else if (state == "StandUp") {
        const float up = std::min(1.0f, normalized);
        p.bodyLean = 90.0f * (1.0f - up);
        p.bodyLift = LieLift * (1.0f - up);
    }
    return p;
}

}  // namespace yb::content
