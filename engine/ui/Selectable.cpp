/*
 * Tracks pointers and focus and turns them into one look and its tint. Enter, exit, down and up
 * events move two counters; state() derives the look from them on every call and currentTint()
 * maps it to a colour, so no cached look can go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::effectiveInteractable(gameObject());
}

SelectionState Selectable::state() const {
    // The order is the priority: a widget both held and hovered is Pressed.
    if (!isInteractable()) return SelectionState::Disabled;
    if (isPressed()) return SelectionState::Pressed;
    if (isHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Vec4 Selectable::currentTint() const {
    switch (state()) {
        case SelectionState::Highlighted: return colors.highlighted;
        case SelectionState::Pressed: return colors.pressed;
        case SelectionState::Disabled: return colors.disabled;
        case SelectionState::Normal: break;
    }
    return colors.normal;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

void Selectable::onPointerDown(const PointerEventData&) { ++pressCount_; }
// Stops at zero: an up event after onDisable cleared the count would otherwise leave -1, and the
// next press would not show.
void Selectable::onPointerUp(const PointerEventData&) { pressCount_ = pressCount_ > 0 ? pressCount_ - 1 : 0; }
void Selectable::onPointerEnter(const PointerEventData&) { ++hoverCount_; }
void Selectable::onPointerExit(const PointerEventData&) { hoverCount_ = hoverCount_ > 0 ? hoverCount_ - 1 : 0; }

// A hidden widget forgets its pointers: it must not come back looking pressed.
void Selectable::onDisable() {
    pressCount_ = 0;
    hoverCount_ = 0;
    focused_ = false;
}

}  // namespace eng
