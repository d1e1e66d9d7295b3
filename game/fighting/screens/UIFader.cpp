/*
 * Fades by running a routine that interpolates the alpha frame by frame after a delay. The image
 * reference is tested again after each suspension, since the picture may be gone by the time the
 * routine resumes.
 */
#include "game/fighting/screens/UIFader.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace yb {

namespace {
constexpr float Clear = 0.0f;
constexpr float Covered = 1.0f;
}  // namespace

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
    if (!img) return;
    if (fadeDir == FADE::FadeOut) startRoutine(FadeRoutine(Clear, Covered, fadeDuration, StartDelay));
    else if (fadeDir == FADE::FadeIn) startRoutine(FadeRoutine(Covered, Clear, fadeDuration, StartDelay));
}

eng::Routine UIFader::FadeRoutine(float from, float to, float fadeDuration, float StartDelay) {
    co_await eng::wait(StartDelay);
    eng::Image* image = img.get();
    if (!image) co_return;
    image->setEnabled(true);
    image->setAlpha(from);
    float t = 0.0f;
    while (t < 1.0f) {
        if (!img) co_return;
        image->setAlpha(eng::math::lerp(from, to, t));
        // A zero or negative duration adds 1 at once, ending the loop after a single step.
        t += fadeDuration > 0.0f ? world().time().deltaTime() / fadeDuration : 1.0f;
        co_await eng::nextFrame();
    }
    if (!img) co_return;
    // The loop draws only t below 1, so the exact end value is set here.
    image->setAlpha(to);
    image->setEnabled(to >= Covered);
}

}  // namespace yb
