/*
 * Sends pointer clicks and clicks from code through one interactable check.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::onPointerClick(const PointerEventData&) { click(); }

void Button::click() {
    if (!isInteractable()) return;
    onClick.invoke();
}

}  // namespace eng
