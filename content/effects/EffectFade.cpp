#include "content/effects/EffectFade.h"

#include "engine/core/World.h"
#include "engine/render/RenderShape.h"

namespace yb::content {

void EffectFade::start() {
    std::vector<eng::RenderShape*> found;
    gameObject().getComponentsInChildren(found, true);
    for (eng::RenderShape* r : found) shapes_.push_back({r, r->color.a});
    transform().setLocalScale(eng::Vec3(startScale));
}

void EffectFade::update() {
    const float dt = world().time().deltaTime();
    age_ += dt;
    const float k = life > 0.0f ? eng::math::clamp01(age_ / life) : 1.0f;
    transform().setLocalScale(eng::Vec3(eng::math::lerp(startScale, endScale, k)));
    transform().translate(drift * dt);
    for (Shape& s : shapes_)
        if (eng::RenderShape* r = s.shape.get()) r->setAlpha(s.alpha * (1.0f - k));
}

}  // namespace yb::content
