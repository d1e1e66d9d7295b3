/*
 * Turns touches on an on-screen button into combat events raised through InputManager's static
 * calls. A button with updateEveryFrame also copies its pressed flag into the shared block flag
 * each frame.
 */
#include "game/fighting/input/UIButton.h"

#include "game/fighting/input/InputManager.h"

namespace yb {

void UIButton::onPointerDown(const eng::PointerEventData&) {
    InputManager::CombatInputEvent(world(), actionDown);
    pressed = true;
}

void UIButton::onPointerUp(const eng::PointerEventData&) {
    InputManager::CombatInputEvent(world(), actionUp);
    pressed = false;
}

void UIButton::update() {
    if (updateEveryFrame) InputManager::OnDefendButtonPress(world(), pressed);
}

void UIButton::onDisable() {
    if (!pressed) return;
    pressed = false;
    if (updateEveryFrame) InputManager::OnDefendButtonPress(world(), false);
}

}  // namespace yb
