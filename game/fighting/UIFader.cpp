/*
 * Accepts a fade request and discards its arguments; the routine ends at once without changing
 * anything.
 */
#include "game/fighting/UIFader.h"

#include "engine/core/World.h"

namespace yb {

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
    (void)fadeDir;
    (void)fadeDuration;
    (void)StartDelay;
}

eng::Routine UIFader::FadeRoutine(float, float, float, float) { co_return; }

}  // namespace yb
