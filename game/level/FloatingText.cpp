/*
 * Puts a copy of the template under the given parent, writes the text into it and moves it to the
 * last touched point. If the template cannot be instantiated, the text is passed to LevelServices
 * instead.
 */
#include "game/level/FloatingText.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
// The last point of the screen the player touched (or pointed at), in screen pixels.
eng::Vec2 lastTouchedPoint(eng::World& world) {
    const auto& input = eng::Input::of(world);
    // With several fingers down the one with the highest index counts, so index 1 of two. With
    // none down the pointer position is used.
    if (input.touchCount() > 0) return input.getTouch(input.touchCount() - 1).position;
    return input.mousePosition();
}
}  // namespace

void FloatingText::show(eng::GameObject& parent, std::string_view text) {
    eng::World& world = parent.world();
    eng::GameObject* toast = world.resources().instantiate(Template, eng::Vec3(0.0f), eng::Quat(1, 0, 0, 0), &parent);
    if (!toast) {
        LevelServices::showShortText(world, text);
        return;
    }
    toast->transform().setLocalScale(eng::Vec3(1.0f));
    if (auto* label = toast->getComponentInChildren<eng::Text>()) label->text = std::string(text);
    auto* rect = toast->getComponent<eng::RectTransform>();
    auto* own = parent.getComponent<eng::RectTransform>();
    eng::Canvas* canvas = own ? own->rootCanvas() : nullptr;
    // The point goes from screen pixels to root canvas units and then into the parent's local
    // space, because the copy is the parent's child. If a rect or the canvas is missing, the copy
    // keeps the position it was created with.
    if (rect && own && canvas) {
        const auto& input = eng::Input::of(world);
        const eng::Vec2 onCanvas =
            canvas->viewport(input.screenWidth(), input.screenHeight()).screenToCanvas(lastTouchedPoint(world));
        rect->setLocalPosition(eng::Vec3(own->canvasToLocal(onCanvas), 0.0f));
    }
    toast->setActive(true);
}

}  // namespace yb
