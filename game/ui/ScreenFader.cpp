/*
 * Each enable starts a routine that sets the opposite of the target alpha, waits, and then steps
 * towards the target; disabling restores that starting alpha.
 */
#include "game/ui/ScreenFader.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace yb {

void ScreenFader::awake() {
    if (!cg) cg = getComponent<eng::CanvasGroup>();
}

void ScreenFader::onEnable() { startRoutine(fade()); }

eng::Routine ScreenFader::fade() {
    if (!cg) co_return;
    const float target = isForward ? 1.0f : 0.0f;
    const float step = isForward ? Step : -Step;
    cg->setAlpha(1.0f - target);
    co_await eng::wait(StartSeconds);
    // The group is tested again after each wait, as it may be gone. From 0 to 1 takes 34 steps,
    // the last one cut short by the clamp.
    while (cg && (isForward ? cg->alpha < target : cg->alpha > target)) {
        cg->setAlpha(std::clamp(cg->alpha + step, 0.0f, 1.0f));
        co_await eng::wait(speed);
    }
    if (autoHide) gameObject().setActive(false);
}

void ScreenFader::onDisable() {
    if (cg) cg->setAlpha(isForward ? 0.0f : 1.0f);
}

}  // namespace yb
