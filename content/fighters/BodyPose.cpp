#include "content/fighters/BodyPose.h"

#include <algorithm>

#include "engine/core/World.h"

namespace yb::content {

namespace {

// The same rotation the Euler helper gives for (0, 0, degrees), without its two identity turns.
eng::Quat aboutZ(float degrees) { return glm::angleAxis(degrees * eng::math::Deg2Rad, eng::Vec3(0, 0, 1)); }

void turn(eng::GameObject* part, float degrees) {
    if (part) part->transform().setLocalRotation(aboutZ(degrees));
}

void place(eng::GameObject* part, const eng::Vec3& at) {
    if (part) part->transform().setLocalPosition(at);
}

}  // namespace

eng::GameObject* bodyPart(eng::GameObject& parent, const char* name, const eng::Vec3& at, eng::PrimitiveShape shape,
                          const eng::Vec3& size, const eng::Vec4& color, const eng::Vec3& offset) {
    eng::GameObject* go = parent.world().createObject(name, &parent);
    go->transform().setLocalPosition(at);
    auto* r = go->addComponent<eng::RenderShape>(shape, size, color);
    r->offset = offset;
    return go;
}

float blowExtension(float time, float impact, float length, float hold) {
    if (time <= 0.0f) return 0.0f;
    if (time < impact) return time / std::max(impact, 1e-3f);
    if (time < impact + hold) return 1.0f;
    const float back = std::max(length - impact - hold, 1e-3f);
    return std::clamp(1.0f - (time - impact - hold) / back, 0.0f, 1.0f);
}

void BodyRig::apply(const BodyPose& p) {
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

}  // namespace yb::content
