#include "content/effects/EffectFade.h"

#include "engine/core/World.h"
#include "engine/render/RenderShape.h"

namespace yb::content {

namespace {
constexpr size_t ShapesRoom = 16;  // an effect's shapes (a heavy hit has 10); more only grow the lists
}

// Room for the shapes when the effect is built, not when it is first shown.
EffectFade::EffectFade() {
    shapes_.reserve(ShapesRoom);
    found_.reserve(ShapesRoom);
}

// The first time the shapes' alphas are the full ones; on a recycled effect the same shapes
// are found again (under new handles) and get those alphas back.
void EffectFade::onEnable() {
    found_.clear();
    gameObject().getComponentsInChildren(found_, true);
    if (found_.size() != shapes_.size()) {
        shapes_.clear();
        for (eng::RenderShape* r : found_) shapes_.push_back({r, r->color.a});
    }
    for (size_t i = 0; i < found_.size(); ++i) {
        shapes_[i].shape = found_[i];
        found_[i]->setAlpha(shapes_[i].alpha);
    }
    age_ = 0.0f;
    transform().setLocalScale(eng::Vec3(startScale));
}

void EffectFade::update() {
    if (!world().app().framesDrawn) return;
    const float dt = world().time().deltaTime();
    age_ += dt;
    const float k = life > 0.0f ? eng::math::clamp01(age_ / life) : 1.0f;
    transform().setLocalScale(eng::Vec3(eng::math::lerp(startScale, endScale, k)));
    transform().translate(drift * dt);
    for (Shape& s : shapes_)
        if (eng::RenderShape* r = s.shape.get()) r->setAlpha(s.alpha * (1.0f - k));
}

}  // namespace yb::content
