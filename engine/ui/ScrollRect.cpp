/*
 * Scrolls a content rectangle behind a view by drag, wheel or glide. All of these go through
 * moveBy(), which shifts the content, pulls it back inside its limits and reports a change.
 * Dragging also measures a velocity, which lateUpdate() uses up after the release. Rectangles are
 * compared in canvas units, while the content is moved in its parent's units.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {
constexpr float StopSpeed = 1.0f;           // canvas units per second below which a glide ends
constexpr float VelocitySmoothing = 10.0f;  // per second: how fast the flick speed follows the finger
}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return getComponent<RectTransform>();
}

Vec2 ScrollRect::clampOffset() const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return Vec2(0.0f);
    const Rect cr = c->canvasRect(), vr = v->canvasRect();
    Vec2 offset(0.0f);
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        // A short list sits at the start: the left edge for a row, the top for a column.
        if (cr.size()[a] <= vr.size()[a]) offset[a] = a == 0 ? vr.min()[a] - cr.min()[a] : vr.max()[a] - cr.max()[a];
        else if (cr.min()[a] > vr.min()[a]) offset[a] = vr.min()[a] - cr.min()[a];
        else if (cr.max()[a] < vr.max()[a]) offset[a] = vr.max()[a] - cr.max()[a];
    }
    return offset;
}

void ScrollRect::moveBy(Vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    const Vec2 own(c->transform().localScale());
    // anchoredPosition is in the parent's units, so the content's own scale is divided out. Under
    // a parent scale of 2, a delta of 10 moves it by 5.
    Vec2 scale = c->canvasScale() / Vec2(own.x == 0.0f ? 1.0f : own.x, own.y == 0.0f ? 1.0f : own.y);
    scale = Vec2(scale.x == 0.0f ? 1.0f : scale.x, scale.y == 0.0f ? 1.0f : scale.y);
    const Vec2 before = c->anchoredPosition;
    c->anchoredPosition += delta / scale;
    // clampOffset() reads the rectangle as it lies now, so the move has to be applied first.
    const Vec2 fix = clampOffset();
    c->anchoredPosition += fix / scale;
    // Hitting a limit ends the glide on that axis only.
    if (fix.x != 0.0f) velocity_.x = 0.0f;
    if (fix.y != 0.0f) velocity_.y = 0.0f;
    if (c->anchoredPosition != before) onValueChanged.invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return Vec2(0.0f);
    const Rect cr = c->canvasRect(), vr = v->canvasRect();
    Vec2 p(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float room = cr.size()[a] - vr.size()[a];
        // Without room to scroll, the result is the start: 0 (left) for a row, 1 (top) for a
        // column.
        p[a] = room > 0.0f ? std::clamp((vr.min()[a] - cr.min()[a]) / room, 0.0f, 1.0f) : (a == 0 ? 0.0f : 1.0f);
    }
    return p;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return;
    const Rect cr = c->canvasRect(), vr = v->canvasRect();
    Vec2 delta(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float room = cr.size()[a] - vr.size()[a];
        // Content 500 tall in a view of 300 has room 200, so p = 1 puts its bottom 200 below the
        // view's and shows the top.
        if (room > 0.0f) delta[a] = (vr.min()[a] - std::clamp(p[a], 0.0f, 1.0f) * room) - cr.min()[a];
    }
    stopMovement();
    moveBy(delta);
}

void ScrollRect::onPointerDown(const PointerEventData&) { stopMovement(); }

void ScrollRect::onBeginDrag(const PointerEventData& e) {
    dragging_ = true;
    lastPointer_ = e.position;
    stopMovement();
}

void ScrollRect::onDrag(const PointerEventData& e) {
    // A drag that arrives without its begin event starts here, with a first delta of zero.
    if (!dragging_) onBeginDrag(e);
    const Vec2 delta = e.position - lastPointer_;
    lastPointer_ = e.position;
    const float dt = world().time().unscaledDeltaTime();
    // Blending evens out jerky frames: at dt 0.02, a move of 10 means 500 units per second, of
    // which a fifth is taken, so a resting velocity becomes 100.
    if (dt > 0.0f) velocity_ += (delta / dt - velocity_) * std::min(1.0f, dt * VelocitySmoothing);
    moveBy(delta);
}

void ScrollRect::onEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) stopMovement();
}

// Turning the wheel away from the player shows what lies above (or, in a row, to the left).
void ScrollRect::onScroll(const PointerEventData& e) {
    Vec2 notches = e.scrollDelta;
    // In a list that only runs sideways, the ordinary wheel scrolls the row.
    if (horizontal && !vertical && notches.x == 0.0f) notches.x = -notches.y;
    stopMovement();
    moveBy(Vec2(-notches.x, -notches.y) * scrollSensitivity);
}

void ScrollRect::lateUpdate() {
    if (dragging_ || velocity_ == Vec2(0.0f)) return;
    const float dt = world().time().unscaledDeltaTime();
    const Vec2 step = velocity_ * dt;
    // decelerationRate is the share of speed left after one second, so the slowdown does not
    // depend on the frame rate: 0.25 leaves half after 0.5 seconds.
    velocity_ *= std::pow(decelerationRate, dt);
    if (glm::length(velocity_) < StopSpeed) velocity_ = Vec2(0.0f);
    moveBy(step);
}

}  // namespace eng
