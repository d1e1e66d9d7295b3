#pragma once
// ScrollRect: a list that the player drags to scroll. The content rectangle moves inside the
// viewport (usually carrying a RectMask and a transparent Image that takes the drags) and
// stays within it; after a flick it glides to a stop. The mouse wheel scrolls it too (a row
// takes the wheel's turns as its own). Scrolling runs on real time, so menus shown over a
// paused game still scroll. Buttons in the list still click; a drag that starts on
// one scrolls the list instead.
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ScrollRect : public Component, public PointerDownHandler, public BeginDragHandler, public DragHandler, public EndDragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the object's own rectangle when empty
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 60.0f;  // canvas units per wheel notch
    UIEvent<Vec2> onValueChanged;     // the normalised position after each move

    // 0..1 per axis: x 0 shows the left end, y 1 shows the top (where a column starts).
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = Vec2(0.0f); }

    void onPointerDown(const PointerEventData& e) override;
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    void onScroll(const PointerEventData& e) override;
    void lateUpdate() override;

private:
    RectTransform* view() const;
    // Moves the content by `delta` canvas units (allowed axes only), kept inside the viewport.
    void moveBy(Vec2 delta);
    Vec2 clampOffset() const;  // canvas units the content must move to fill the viewport

    bool dragging_ = false;
    Vec2 lastPointer_{0.0f};
    Vec2 velocity_{0.0f};  // canvas units per second
};

}  // namespace eng
