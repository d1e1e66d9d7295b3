/*
 * Waits, then slides the panel up by its own height in a routine, while update checks every frame
 * for touch input and destroys the object as soon as it is on, even in mid-slide.
 */
#include "game/fighting/screens/UIHelpText.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/effects/MathUtilities.h"

namespace yb {

void UIHelpText::start() {
    inputmanager = world().findObjectOfType<InputManager>();
    startRoutine(Hide(MenuDisplayTime));
}

void UIHelpText::update() {
    InputManager* input = inputmanager.get();
    if (input && input->UseTouchScreenInput) world().destroy(&gameObject());
}

eng::Routine UIHelpText::Hide(float delay) {
    co_await eng::wait(delay);
    auto* rect = getComponent<eng::RectTransform>();
    if (!rect) co_return;
    // Read after the wait, so the slide begins from wherever the panel stands by then.
    const eng::Vec2 from = rect->anchoredPosition;
    const eng::Vec2 to = from + eng::Vec2(0.0f, rect->height());
    float t = 0.0f;
    for (;;) {
        const float k = MathUtilities::CoSinLerp(0.0f, 1.0f, t);
        rect->anchoredPosition = from + (to - from) * k;
        // With LerpTime 2 a 0.02 s frame adds 0.01; zero or less finishes on the first pass.
        t += LerpTime > 0.0f ? world().time().deltaTime() / LerpTime : 1.0f;
        if (t >= 1.0f) {
            if (DestroyOnFinish) world().destroy(&gameObject());
            co_return;
        }
        co_await eng::nextFrame();
    }
}

}  // namespace yb
