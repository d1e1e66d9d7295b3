/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle. Pointer
 * events become a share of the slide area's length, pass through setNormalizedValue and end, like
 * the calls from code, in set(), which clamps, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int axisOf(SliderDirection d) { return (d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft) ? 0 : 1; }
}  // namespace

void Slider::awake() { updateVisuals(); }

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

float Slider::clampValue(float v) const {
    // std::clamp needs its bounds in order, so a range given as 10 to 0 is sorted here.
    // normalizedValue still honours its direction: 3 gives (3 - 10) / (0 - 10) = 0.7.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    const float next = clampValue(v);
    if (next == value_) {
        // Redraws although the value is the same, because the range may have changed: 0.5 stays
        // 0.5 when 0..1 becomes 0..10, but its share drops to 0.05.
        updateVisuals();
        return;
    }
    value_ = next;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::onPointerDown(const PointerEventData& e) {
    // The base call keeps the press count, which the Pressed look depends on.
    Selectable::onPointerDown(e);
    valueFromPointer(e);
}

void Slider::onBeginDrag(const PointerEventData& e) { valueFromPointer(e); }
void Slider::onDrag(const PointerEventData& e) { valueFromPointer(e); }

// The value under the pointer along the slide area: the handle's parent, else the fill's
// parent, else the slider itself.
void Slider::valueFromPointer(const PointerEventData& e) {
    if (!isInteractable()) return;
    const RectTransform* area = nullptr;
    for (const Ref<RectTransform>* r : {&handleRect, &fillRect}) {
        const RectTransform* rt = r->get();
        if (!rt || !rt->transform().parent()) continue;
        area = rt->transform().parent()->gameObject().getComponent<RectTransform>();
        if (area) break;
    }
    if (!area) area = getComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->canvasRect();
    const int a = axisOf(direction);
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // With an area starting at x 100 and 200 wide, a pointer at 150 gives 0.25, or 0.75 when
    // reversed. A pointer outside the area is clamped by setNormalizedValue.
    float t = ((a == 0 ? e.position.x - r.x : e.position.y - r.y)) / length;
    if (reversed(direction)) t = 1.0f - t;
    setNormalizedValue(t);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int a = axisOf(direction);
    const bool rev = reversed(direction);
    if (RectTransform* fill = fillRect.get()) {
        Vec2 mn(0.0f), mx(1.0f);
        // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1.
        if (rev) mn[a] = 1.0f - t;
        else mx[a] = t;
        fill->setAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 mn(0.0f), mx(1.0f);
        mn[a] = mx[a] = rev ? 1.0f - t : t;
        handle->setAnchors(mn, mx);
    }
}

}  // namespace eng
