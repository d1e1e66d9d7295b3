#pragma once
// UIJoystick: the on-screen stick. Dragging the knob writes the normalised direction into the
// input manager; letting go stops the player at once while the knob glides back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng { class RectTransform; }

namespace yb {

class InputManager;

class UIJoystick : public eng::Component,
                   public eng::PointerDownHandler,
                   public eng::DragHandler,
                   public eng::PointerUpHandler {
public:
    eng::Ref<eng::RectTransform> handle;      // the knob
    float radius = 40.0f;                     // canvas units
    float autoReturnSpeed = 8.0f;             // share of the offset per second
    bool returnToStartPos = false;
    eng::Ref<eng::RectTransform> parentRect;  // the stick's own rectangle
    eng::Ref<InputManager> inputmanager;

    // The knob's offset as a stick value: unit length at or past the radius.
    eng::Vec2 Coordinates() const;

    void onPointerDown(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onPointerUp(const eng::PointerEventData& e) override;

    void onEnable() override;
    void update() override;

private:
    eng::Vec2 offset() const;
    void setOffset(eng::Vec2 v);
    void writeDirection(eng::Vec2 d);
};

}  // namespace yb
