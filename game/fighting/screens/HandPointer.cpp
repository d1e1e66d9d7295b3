/*
 * Drives the pulse with t, which falls from 1 to 0 while the image shows, and starts another when
 * it runs out and HandActive still holds.
 */
#include "game/fighting/screens/HandPointer.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"

namespace yb {

void HandPointer::awake() {
    if (eng::Image* image = sprite.get()) image->setEnabled(false);
}

void HandPointer::ActivateHandPointer() {
    HandActive = true;
    startTime = world().time().time() + delayBeforeStart;
}

void HandPointer::DeActivateHandPointer() { HandActive = false; }

void HandPointer::update() {
    const float now = world().time().time();
    eng::Image* image = sprite.get();
    // HandActive is not tested here, so a pulse under way finishes after DeActivateHandPointer.
    // Activating again in mid-pulse moves startTime ahead, which hides the hand for the delay and
    // then resumes the remaining t.
    if (t > 0.0f && now > startTime) {
        t -= world().time().deltaTime() * speed;
        if (image) {
            image->setEnabled(true);
            image->color = eng::Vec4(1.0f, 1.0f, 1.0f, alphaCurve.Evaluate(1.0f - t));
        }
        return;
    }
    if (image) image->setEnabled(false);
    if (HandActive && t <= 0.0f && now > startTime) {
        t = 1.0f;
        if (!sfx.empty()) GlobalAudioPlayer::PlaySFX(world(), sfx);
    }
}

}  // namespace yb
