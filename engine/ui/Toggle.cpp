/*
 * Flips a stored on/off state on click and keeps the check mark in step with it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::awake() { showCheckmark(); }

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The mark and state are updated first, so listeners already see the new state.
    showCheckmark();
    onValueChanged.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (!isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::showCheckmark() {
    if (Graphic* g = checkmark.get()) g->setEnabled(isOn_);
}

}  // namespace eng
