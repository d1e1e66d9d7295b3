#pragma once
// Selectable: the base of every widget the player presses (buttons, toggles, sliders,
// dropdowns). It tracks the pointer state and gives the renderer the tint of the current look.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Disabled };

// Tints multiplied into the target graphic's colour for each look.
struct ColorBlock {
    Vec4 normal{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic the tint applies to; the object's own when empty
    ColorBlock colors;

    // Interactable itself, enabled on an active object, and no canvas group above forbids it.
    bool isInteractable() const;
    SelectionState state() const;
    Vec4 currentTint() const;
    bool isPressed() const { return pressCount_ > 0; }
    bool isHighlighted() const { return hoverCount_ > 0 || focused_; }
    bool isHovered() const { return hoverCount_ > 0; }
    // Keyboard or pad focus (FocusNavigator): drawn highlighted, with a frame.
    bool hasFocus() const { return focused_; }
    void setFocus(bool on) { focused_ = on; }
    // The graphic to tint: targetGraphic, or the first graphic on the same object.
    Graphic* graphic() const;

    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onPointerEnter(const PointerEventData& e) override;
    void onPointerExit(const PointerEventData& e) override;
    void onDisable() override;

private:
    int pressCount_ = 0;  // pointers holding it down (fingers can press one widget together)
    int hoverCount_ = 0;
    bool focused_ = false;
};

}  // namespace eng
