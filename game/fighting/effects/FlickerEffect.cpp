/*
 * One coroutine waits out the pause, then sets the objects' visibility each frame from the sign of
 * a sine whose speed climbs with progress.
 */
#include "game/fighting/effects/FlickerEffect.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/fighting/effects/MathUtilities.h"

namespace yb {

void FlickerEffect::start() { startRoutine(Flicker()); }

eng::Routine FlickerEffect::Flicker() {
    co_await eng::wait(pauzeBeforeStart);
    float t = 0.0f;
    while (t < 1.0f) {
        const float speed = eng::math::lerp(flickerSpeedStart, flickerSpeedEnd, MathUtilities::Coserp(0.0f, 1.0f, t));
        showAll(std::sin(speed * world().time().time()) > 0.0f);
        co_await eng::nextFrame();
        // A Duration of zero or less ends the blinking after a single frame instead of dividing by
        // zero.
        t += Duration > 0.0f ? world().time().deltaTime() / Duration : 1.0f;
    }
    showAll(false);
    if (DestroyOnFinish) world().destroy(&gameObject());
}

void FlickerEffect::showAll(bool on) {
    for (auto& go : GFX)
        if (go) go->setActive(on);
}

}  // namespace yb
