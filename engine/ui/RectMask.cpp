/*
 * Tests canvas points against the mask rectangles of an object and its ancestors.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"

namespace eng {

Rect RectMask::clipRect() const {
    const auto* rt = getComponent<RectTransform>();
    return rt ? rt->canvasRect() : Rect{};
}

bool RectMask::isVisibleThroughMasks(const GameObject& go, Vec2 canvasPoint) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const auto* m = t->gameObject().getComponent<RectMask>();
        // Nested masks combine, so a single enabled one that excludes the point hides it.
        if (m && m->isActiveAndEnabled() && !m->clipRect().contains(canvasPoint)) return false;
    }
    return true;
}

}  // namespace eng
