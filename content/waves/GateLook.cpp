/*
 * Each frame moves a gate barrier's opacity towards visible or invisible, depending on whether its
 * collider still blocks.
 */
#include "content/waves/GateLook.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderShape.h"

namespace yb::content {

void GateLook::update() {
    eng::BoxCollider* box = gate.get();
    eng::RenderShape* shape = barrier.get();
    if (!box || !shape) return;
    const bool open = box->isTrigger || !box->enabled();
    // A whole fade takes 0.6 s: a frame of 0.06 s moves alpha by 0.035, a tenth of 0.35.
    const float step = world().time().deltaTime() * ClosedAlpha / FadeSeconds;
    const float target = open ? 0.0f : ClosedAlpha;
    shape->setAlpha(eng::math::moveTowards(shape->color.a, target, step));
}

}  // namespace yb::content
