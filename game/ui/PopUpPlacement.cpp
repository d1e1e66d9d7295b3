/*
 * Sets scale and position first and activates the object last, so code that runs on activation
 * finds the pop-up in place. Without a RectTransform the placing is skipped, but the object is
 * still scaled and shown.
 */
#include "game/ui/PopUpPlacement.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace yb::popups {

void fillParent(eng::GameObject& window) {
    if (auto* r = window.getComponent<eng::RectTransform>()) {
        r->pivot = {0.5f, 0.5f};
        r->stretchToFill();
    }
    window.transform().setLocalScale(eng::Vec3(1.0f));
    window.setActive(true);
}

void placeUnderPointer(eng::World& world, eng::GameObject& toast) {
    toast.transform().setLocalScale(eng::Vec3(1.0f));
    auto* r = toast.getComponent<eng::RectTransform>();
    const eng::Transform* parentT = toast.transform().parent();
    const auto* parent = parentT ? parentT->gameObject().getComponent<eng::RectTransform>() : nullptr;
    if (r && parent) {
        const eng::EventSystem& events = eng::EventSystem::of(world);
        const eng::Vec2 canvasPoint = events.screenToCanvas(events.lastPointerPosition());
        // With both anchors at the parent's middle, the offset counts from its centre: a local
        // point of (120, 40) and a centre of (20, 0) give (100, 40).
        r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The toast's anchor is the parent's centre, which is its pivot for a centred parent.
        r->anchoredPosition = parent->canvasToLocal(canvasPoint) - parent->rect().center();
    }
    toast.setActive(true);
}

}  // namespace yb::popups
