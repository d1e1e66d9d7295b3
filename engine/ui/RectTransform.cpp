/*
 * Computes where UI elements lie by climbing to the root canvas and then applying each level's
 * anchors, pivot and scale on the way back down. frameOf() does this recursively, and place()
 * hands its result to the canvas queries. Nothing is cached, so a changed anchor or parent shows
 * in the next call, and each query costs a walk up the tree. The setters solve the same equations
 * backwards for sizeDelta and anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {

struct Frame {
    Vec2 pivot;  // canvas units
    Vec2 scale;
    Rect local;  // relative to the pivot, unscaled
};

// Only a root canvas ends the climb; a nested one is laid out like an ordinary child.
const Canvas* rootCanvasOn(const GameObject& go) {
    auto* c = go.getComponent<Canvas>();
    return (c && c->isRootCanvas()) ? c : nullptr;
}

// The root's rectangle follows the screen the event system maps pointers on, so layout and
// hit testing agree.
Frame referenceFrame(const GameObject& go) {
    const EventSystem& events = EventSystem::of(go.world());
    const Rect ref = Canvas::rootRect(events.screenWidth(), events.screenHeight());
    return {ref.center(), Vec2(1.0f), {-ref.width * 0.5f, -ref.height * 0.5f, ref.width, ref.height}};
}

Frame frameOf(const GameObject& go);

// Where a child's own rectangle lies, given its parent's frame.
Frame childFrame(const GameObject& go, const Frame& parent) {
    const Vec2 ownScale(go.transform().localScale());
    if (auto* rt = go.getComponent<RectTransform>()) {
        const Vec2 pmin = parent.local.min();
        const Vec2 psize = parent.local.size();
        const Vec2 amin = pmin + psize * rt->anchorMin;
        const Vec2 amax = pmin + psize * rt->anchorMax;
        const Vec2 size = (amax - amin) + rt->sizeDelta;
        // Example on a 1280x720 root: anchors and pivot at (1,1), position (-10,-10) and size
        // 200x50 give the reference (640,360) and the pivot (630,350) from the centre, so
        // (1270,710) on the canvas.
        const Vec2 reference = amin + (amax - amin) * rt->pivot;
        const Vec2 pivotLocal = reference + rt->anchoredPosition;  // in the parent's space
        return {parent.pivot + pivotLocal * parent.scale, parent.scale * ownScale,
                {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y}};
    }
    // A plain object inside a UI tree keeps its parent's rectangle, moved and scaled by its transform.
    const Vec2 offset(go.transform().localPosition());
    return {parent.pivot + offset * parent.scale, parent.scale * ownScale, parent.local};
}

Frame frameOf(const GameObject& go) {
    if (rootCanvasOn(go)) return referenceFrame(go);
    const Transform* p = go.transform().parent();
    // An object without a parent or a canvas is placed as if it lay directly on the reference
    // canvas.
    const Frame parent = p ? frameOf(p->gameObject()) : referenceFrame(go);
    return childFrame(go, parent);
}

}  // namespace

RectTransform::Placement RectTransform::place() const {
    const Frame f = frameOf(gameObject());
    return {f.pivot, f.scale, f.local};
}

void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 change = v - offsetMin();
    sizeDelta -= change;
    // Moving the pivot by its share keeps the opposite edge still: with pivot 0.5 and a change of
    // 10, the size shrinks by 10, the position moves by 5 and offsetMax stays.
    anchoredPosition += change * (Vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 change = v - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::stretchToFill() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    // With both offsets at zero, sizeDelta and anchoredPosition end at zero for any pivot.
    setOffsetMin(Vec2(0.0f));
    setOffsetMax(Vec2(0.0f));
}

Rect RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return referenceFrame(gameObject()).local;
    return frameOf(p->gameObject()).local;
}

Rect RectTransform::rect() const {
    if (rootCanvasOn(gameObject())) return referenceFrame(gameObject()).local;
    const Rect parent = parentRect();
    // The size must follow the same formula as childFrame(), or rect() and canvasRect() would
    // disagree.
    const Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = parentRect();
    const int a = axis == 0 ? 0 : 1;
    // In a parent 400 wide with anchors at 0.25 and 0.75, a width of 300 needs a sizeDelta of 300
    // - 200 = 100.
    sizeDelta[a] = size - parent.size()[a] * (anchorMax[a] - anchorMin[a]);
}

Rect RectTransform::canvasRect() const {
    const Placement p = place();
    const Vec2 lo = p.pivot + p.local.min() * p.scale;
    const Vec2 hi = p.pivot + p.local.max() * p.scale;
    const Vec2 mn = glm::min(lo, hi), mx = glm::max(lo, hi);  // a negative scale mirrors
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

Vec2 RectTransform::canvasPivot() const { return place().pivot; }
Vec2 RectTransform::canvasScale() const { return place().scale; }

Vec2 RectTransform::canvasToLocal(Vec2 canvasPoint) const {
    const Placement p = place();
    // A zero scale cannot be undone; dividing by 1 instead keeps the result finite.
    const Vec2 s(p.scale.x == 0.0f ? 1.0f : p.scale.x, p.scale.y == 0.0f ? 1.0f : p.scale.y);
    return (canvasPoint - p.pivot) / s;
}

Vec2 RectTransform::localToCanvas(Vec2 localPoint) const {
    const Placement p = place();
    return p.pivot + localPoint * p.scale;
}

Vec3 RectTransform::localPosition() const {
    const Rect parent = parentRect();
    const Vec2 amin = parent.min() + parent.size() * anchorMin;
    const Vec2 amax = parent.min() + parent.size() * anchorMax;
    const Vec2 p = amin + (amax - amin) * pivot + anchoredPosition;
    return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::setLocalPosition(const Vec3& p) {
    const Vec3 now = localPosition();
    // Shifting by the difference leaves anchors and pivot alone; only z is stored in the
    // Transform.
    anchoredPosition += Vec2(p.x - now.x, p.y - now.y);
    Vec3 lp = transform().localPosition();
    lp.z = p.z;
    transform().setLocalPosition(lp);
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // The climb goes on past the first canvas found, so the outermost one wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>()) found = c;
    return found;
}

}  // namespace eng
