#include "content/fighters/EnemyPose.h"

#include <algorithm>
#include <cmath>

#include "content/fighters/EnemyFighter.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/RenderShape.h"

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
    if (time <= 0.0f) return 0.0f;
    if (time < impact) return time / std::max(impact, 1e-3f);
    if (time < impact + Hold) return 1.0f;
    const float back = std::max(length - impact - Hold, 1e-3f);
    return std::clamp(1.0f - (time - impact - Hold) / back, 0.0f, 1.0f);
}

// Positive angles tip the top of a part toward the enemy's back (-x).
eng::Quat aboutZ(float degrees) { return eng::math::euler(0.0f, 0.0f, degrees); }

void addHeadwear(eng::GameObject& p, const EnemyFighterSpec& spec) {
    using eng::PrimitiveShape;
    switch (spec.headwear) {
        case EnemyHeadwear::Bandana:
            part(p, "Bandana", {0.0f, 1.76f, 0.0f}, PrimitiveShape::Cylinder, {0.31f, 0.07f, 0.31f}, spec.teamColor);
            break;
        case EnemyHeadwear::Helmet:
            part(p, "Helmet", {-0.01f, 1.76f, 0.0f}, PrimitiveShape::Sphere, {0.34f, 0.24f, 0.34f}, spec.teamColor);
            break;
        case EnemyHeadwear::Cap:
            part(p, "Cap", {0.0f, 1.8f, 0.0f}, PrimitiveShape::Cylinder, {0.3f, 0.1f, 0.3f}, spec.teamColor);
            part(p, "Peak", {0.15f, 1.76f, 0.0f}, PrimitiveShape::Box, {0.16f, 0.03f, 0.22f}, spec.teamColor);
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
    b.legL = part(p, "LegL", HipL, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    b.legR = part(p, "LegR", HipR, PrimitiveShape::Capsule, {0.2f, LegLength, 0.2f}, spec.pantsColor, {0.0f, -0.45f, 0.0f});
    b.torso = part(p, "Torso", {0.0f, 1.22f, 0.0f}, PrimitiveShape::Box, {0.3f * w, 0.6f, 0.5f * w}, spec.shirtColor);
    part(p, "Belt", {0.0f, 0.93f, 0.0f}, PrimitiveShape::Box, {0.32f * w, 0.1f, 0.52f * w}, spec.teamColor);
    part(p, "Head", {0.0f, 1.7f, 0.0f}, PrimitiveShape::Sphere, eng::Vec3(0.3f), spec.skinColor);
    addHeadwear(p, spec);
    const float fist = 0.17f * std::sqrt(w);
    b.fistL = part(p, "FistL", GuardL, PrimitiveShape::Sphere, eng::Vec3(fist), spec.teamColor);
    b.fistR = part(p, "FistR", GuardR, PrimitiveShape::Sphere, eng::Vec3(fist), spec.teamColor);
    return b;
}

void EnemyPose::setBody(const EnemyBody& body, const EnemyFighterSpec& spec) {
    pivot_ = body.pivot;
    fistL_ = body.fistL;
    fistR_ = body.fistR;
    legL_ = body.legL;
    legR_ = body.legR;
    for (const EnemyAttackSpec& a : spec.attacks) moves_[a.damage.animTrigger] = {a.move, a.impact};
}

void EnemyPose::lateUpdate() {
    if (!animator_) animator_ = getComponent<eng::Animator>();
    const eng::Animator* a = animator_.get();
    if (!a || !a->controller() || !pivot_) return;
    pose(a->currentStateName(), a->stateTime(), a->normalizedTime());
}

void EnemyPose::reach(eng::GameObject* p, const eng::Vec3& rest, const eng::Vec3& target, float amount) {
    if (p) p->transform().setLocalPosition(eng::math::lerp(rest, target, amount));
}

void EnemyPose::swingLeg(eng::GameObject* leg, float degrees) {
    if (leg) leg->transform().setLocalRotation(aboutZ(degrees));
}

void EnemyPose::strike(const Move& m, float time, float length) {
    eng::Transform& body = pivot_->transform();
    const float e = extension(time, m.impact, length);
    if (m.kind == "cross") {
        reach(fistR_.get(), GuardR, {0.8f, 1.38f, 0.05f}, e);
        body.setLocalRotation(aboutZ(-8.0f * e));
    } else if (m.kind == "hook") {
        reach(fistR_.get(), GuardR, {0.6f, 1.45f, -0.3f}, e);
        body.setLocalRotation(aboutZ(-6.0f * e));
    } else if (m.kind == "uppercut") {
        reach(fistR_.get(), {0.15f, 0.95f, 0.15f}, {0.55f, 1.75f, 0.05f}, e);
        body.setLocalRotation(aboutZ(-12.0f * e));
    } else if (m.kind == "kick") {
        swingLeg(legR_.get(), 95.0f * e);
        body.setLocalRotation(aboutZ(10.0f * e));
    } else if (m.kind == "slam") {
        // Both fists go up over the head, then come down in front.
        const float raise = std::min(1.0f, time / std::max(m.impact * 0.6f, 1e-3f));
        const eng::Vec3 up{0.0f, 2.1f, 0.0f};
        const eng::Vec3 down{0.75f, 0.75f, 0.0f};
        const eng::Vec3 at = time < m.impact * 0.6f ? eng::math::lerp(GuardL, up, raise)
                                                    : eng::math::lerp(up, down, e);
        reach(fistL_.get(), at - eng::Vec3(0.0f, 0.0f, 0.12f), at - eng::Vec3(0.0f, 0.0f, 0.12f), 0.0f);
        reach(fistR_.get(), at + eng::Vec3(0.0f, 0.0f, 0.12f), at + eng::Vec3(0.0f, 0.0f, 0.12f), 0.0f);
        body.setLocalRotation(aboutZ(time < m.impact ? 10.0f * raise : -25.0f * e));
    } else {
        reach(fistL_.get(), GuardL, {0.8f, 1.4f, -0.08f}, e);
    }
}

// One pose per animation state; anything else stands in guard.
void EnemyPose::pose(const std::string& state, float time, float normalized) {
    eng::Transform& body = pivot_->transform();
    body.setLocalRotation(eng::math::identity());
    body.setLocalPosition(eng::Vec3(0.0f));
    reach(fistL_.get(), GuardL, GuardL, 0.0f);
    reach(fistR_.get(), GuardR, GuardR, 0.0f);
    swingLeg(legL_.get(), 0.0f);
    swingLeg(legR_.get(), 0.0f);
    const float length = normalized > 0.0f ? time / normalized : 0.5f;
    const float phase = std::sin(normalized * 2.0f * eng::math::Pi);

    if (auto it = moves_.find(state); it != moves_.end()) {
        strike(it->second, time, length);
    } else if (state == "Idle") {
        reach(fistR_.get(), GuardR, GuardR + eng::Vec3(0.0f, 0.03f, 0.0f), 0.5f + 0.5f * phase);
    } else if (state == "Walk" || state == "WalkBack") {
        swingLeg(legL_.get(), 25.0f * phase);
        swingLeg(legR_.get(), -25.0f * phase);
    } else if (state == "Defend") {
        reach(fistL_.get(), GuardL, {0.3f, 1.62f, -0.1f}, 1.0f);
        reach(fistR_.get(), GuardR, {0.3f, 1.6f, 0.1f}, 1.0f);
        body.setLocalRotation(aboutZ(6.0f));
    } else if (state == "Hit1" || state == "Hit2") {
        body.setLocalRotation(aboutZ((state == "Hit1" ? 15.0f : 22.0f) * (1.0f - normalized)));
    } else if (state == "KnockDown_Up" || state == "KnockDown_Down") {
        const float base = state == "KnockDown_Up" ? 0.0f : 0.5f;
        body.setLocalRotation(aboutZ(90.0f * std::min(1.0f, base + 0.5f * normalized)));
        body.setLocalPosition({0.0f, LieLift * std::min(1.0f, normalized), 0.0f});
    } else if (state == "KnockDown_End" || state == "GroundHit" || state == "Death") {
        const float down = state == "Death" ? std::min(1.0f, normalized) : 1.0f;
        const float jolt = state == "GroundHit" ? 0.06f * std::sin(std::min(normalized, 1.0f) * eng::math::Pi) : 0.0f;
        body.setLocalRotation(aboutZ(90.0f * down));
        body.setLocalPosition({0.0f, LieLift * down + jolt, 0.0f});
    } else if (state == "StandUp") {
        const float up = std::min(1.0f, normalized);
        body.setLocalRotation(aboutZ(90.0f * (1.0f - up)));
        body.setLocalPosition({0.0f, LieLift * (1.0f - up), 0.0f});
    }
}

}  // namespace yb::content
