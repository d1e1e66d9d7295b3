#pragma once
// Pointer events: what the event system tells the UI about fingers and the mouse. A component
// receives an event by deriving from the matching handler interface; the event goes to the
// topmost hit graphic's object or, when no component there handles it, to the nearest ancestor
// that does (so a label's click reaches its button). Every handling component of that object
// receives it.
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {

class GameObject;
class Canvas;

struct PointerEventData {
    static constexpr int MousePointerId = -1;  // touches use their finger id (0, 1, ...)

    int pointerId = MousePointerId;
    Vec2 position{0.0f};        // reference-canvas units of the canvas that was hit
    Vec2 delta{0.0f};           // movement since the previous frame, canvas units
    Vec2 pressPosition{0.0f};   // where the press began, canvas units
    Vec2 screenPosition{0.0f};  // pixels, origin bottom-left
    Vec2 scrollDelta{0.0f};     // wheel notches of this frame (mouse only), as Input reports them
    bool dragging = false;
    bool eligibleForClick = false;
    float pressTime = 0.0f;     // unscaled time of the press
    Ref<GameObject> pointerEnter;    // object under the pointer that got the enter event
    Ref<GameObject> pointerPress;    // object that took the press (down or click handler)
    Ref<GameObject> pointerDrag;     // object that takes drag events for this press
    Ref<GameObject> hitObject;       // topmost graphic under the pointer this frame, if any
    Ref<Canvas> canvas;              // root canvas of the current hit (or of the press)
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    // Sent to the object that took the press, wherever the pointer is released.
    virtual void onPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    // Press and release over the same object, without a drag taken by another object.
    virtual void onPointerClick(const PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Every frame the pointer moves while pressed, once it has moved past the drag threshold.
    virtual void onDrag(const PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& e) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    // The mouse wheel turned over the object (or a child without its own scroll handler).
    virtual void onScroll(const PointerEventData& e) = 0;
};

}  // namespace eng
