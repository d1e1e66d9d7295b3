/*
 * Turns a finger on the on-screen stick into the input manager's dir. Pressing and dragging place
 * the knob and write a unit direction, so the distance dragged does not affect strength. Releasing
 * writes zero and sets returnToStartPos, after which update shrinks the knob's offset frame by
 * frame.
 */
#include "game/fighting/input/UIJoystick.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/fighting/input/InputManager.h"

namespace yb {

void UIJoystick::onEnable() {
    if (!parentRect) parentRect = getComponent<eng::RectTransform>();
    inputmanager = world().findObjectOfType<InputManager>();
    returnToStartPos = true;
    if (eng::RectTransform* knob = handle.get()) knob->transform().setParent(&transform());
}

void UIJoystick::onPointerDown(const eng::PointerEventData& e) {
    // Ends a glide still running, which would otherwise pull the knob away from the finger.
    returnToStartPos = false;
    onDrag(e);
}

void UIJoystick::onDrag(const eng::PointerEventData& e) {
    eng::RectTransform* stick = parentRect.get();
    if (!stick || !handle) return;
    eng::Vec2 knob = stick->canvasToLocal(e.position);
    // A drag to (60, 80) has length 100, so with radius 40 the knob stops at (24, 32).
    if (glm::length(knob) > radius) knob = glm::normalize(knob) * radius;
    setOffset(knob);
    const float len = glm::length(knob);
    writeDirection(len > 0.0f ? knob / len : eng::Vec2(0.0f));
}

// The direction is cleared on release as well, so the player stops in this very frame whether
// the input manager runs before or after the stick.
void UIJoystick::onPointerUp(const eng::PointerEventData&) {
    returnToStartPos = true;
    writeDirection(eng::Vec2(0.0f));
}

void UIJoystick::update() {
    if (!returnToStartPos || !handle) return;
    const eng::Vec2 off = offset();
    // The squares inside length underflow to zero, which ends the shrinking.
    if (glm::length(off) <= std::numeric_limits<float>::denorm_min()) {
        returnToStartPos = false;
        return;
    }
    // At speed 8, a 0.02 s frame keeps 84% of the offset.
    setOffset(off - off * autoReturnSpeed * world().time().deltaTime());
    writeDirection(eng::Vec2(0.0f));
}

eng::Vec2 UIJoystick::Coordinates() const {
    const eng::Vec2 off = offset();
    const float len = glm::length(off);
    if (len >= radius) return len > 0.0f ? off / len : eng::Vec2(0.0f);
    return radius > 0.0f ? off / radius : eng::Vec2(0.0f);
}

eng::Vec2 UIJoystick::offset() const {
    const eng::RectTransform* knob = handle.get();
    if (!knob) return eng::Vec2(0.0f);
    const eng::Vec3 p = knob->localPosition();
    return {p.x, p.y};
}

void UIJoystick::setOffset(eng::Vec2 v) {
    if (eng::RectTransform* knob = handle.get()) knob->setLocalPosition({v.x, v.y, 0.0f});
}

void UIJoystick::writeDirection(eng::Vec2 d) {
    if (InputManager* im = inputmanager.get()) im->dir = d;
}

}  // namespace yb
