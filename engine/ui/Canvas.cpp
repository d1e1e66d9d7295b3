/*
 * Computes how the reference area maps onto a window, and registers enabled canvases with the
 * world's EventSystem. viewportFor() gives the pixel mapping, and rootRect() the canvas area that
 * fills the window under Fit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace eng {

CanvasViewport Canvas::viewportFor(CanvasScaleMode mode, int screenWidth, int screenHeight) {
    // A window without area gets the identity mapping, as a zero scale would break the division in
    // screenToCanvas().
    if (screenWidth <= 0 || screenHeight <= 0) return {};
    const Vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    const Vec2 fit = screen / Vec2(ReferenceWidth, ReferenceHeight);
    if (mode == CanvasScaleMode::Stretch) return {Vec2(0.0f), fit};
    const float s = std::min(fit.x, fit.y);
    // For 1600x1200, fit is (1.25, 1.667), s is 1.25, used is 1600x900 and the offset becomes (0,
    // 150).
    const Vec2 used = Vec2(ReferenceWidth, ReferenceHeight) * s;
    return {(screen - used) * 0.5f, Vec2(s)};
}

Rect Canvas::rootRect(int screenWidth, int screenHeight) {
    const Rect ref = referenceRect();
    if (screenWidth <= 0 || screenHeight <= 0) return ref;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // The same 1600x1200 window has aspect 1.333: width stays 1280, height becomes 960 and y
    // starts at -120, which Fit maps to pixel 0.
    const float width = std::max(ReferenceWidth, ReferenceHeight * aspect);
    const float height = std::max(ReferenceHeight, ReferenceWidth / aspect);
    return {ref.center().x - width * 0.5f, ref.center().y - height * 0.5f, width, height};
}

CanvasViewport Canvas::viewport(int screenWidth, int screenHeight) const {
    return viewportFor(scaleMode, screenWidth, screenHeight);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

// Every canvas registers; the event system hit-tests only the roots among them.
void Canvas::onEnable() { EventSystem::of(world()).addCanvas(this); }
void Canvas::onDisable() { EventSystem::of(world()).removeCanvas(this); }

}  // namespace eng
