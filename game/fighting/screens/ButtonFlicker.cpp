/*
 * Toggles the text from the sign of a sine over game time inside a routine, and forces it visible
 * on every way out, so that a blink cut short cannot leave it hidden.
 */
#include "game/fighting/screens/ButtonFlicker.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace yb {

void ButtonFlicker::StartButtonFlicker() { startRoutine(Flicker()); }

eng::Routine ButtonFlicker::Flicker() {
    float t = 0.0f;
    while (t < flickerDuration) {
        // One on-off cycle lasts 2*pi / flickerSpeed: at 40 about 0.16 s, so roughly six blinks in
        // the default second.
        showText(std::sin(world().time().time() * flickerSpeed) > 0.0f);
        t += world().time().deltaTime();
        co_await eng::nextFrame();
    }
    showText(true);
}

void ButtonFlicker::onDisable() { showText(true); }

void ButtonFlicker::showText(bool on) {
    if (eng::Text* text = buttonText.get()) text->setEnabled(on);
}

}  // namespace yb
