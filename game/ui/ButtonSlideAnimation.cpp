/*
 * Moves a rect in a straight line from an off-screen offset back to the position it had at awake.
 * onEnable or Animate raises actNow, and update then steps the rect home each frame until it sets
 * endedAnimation. A slide can be chained behind another through playWhenThisEnds and waits until
 * that one has ended.
 */
#include "game/ui/ButtonSlideAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace yb {

void ButtonSlideAnimation::registerCalls() { bind("Animate", &ButtonSlideAnimation::Animate); }

void ButtonSlideAnimation::awake() {
    if (!getRect) getRect = getComponent<eng::RectTransform>();
    if (!slidingAudioSource) slidingAudioSource = getComponent<eng::AudioSource>();
    // Home must be read before SetOffset moves the rect away, or the slide would end off screen.
    if (eng::RectTransform* r = getRect.get()) originalPosition = r->anchoredPosition;
    SetOffset();
}

void ButtonSlideAnimation::SetOffset() {
    eng::RectTransform* r = getRect.get();
    if (!r) return;
    r->anchoredPosition = slideOffset(slideFrom, originalPosition, OffX, OffY);
}

void ButtonSlideAnimation::onEnable() {
    if (!actWhenEnabled) return;
    SetOffset();
    endedAnimation = false;
    actNow = true;
}

void ButtonSlideAnimation::Animate() { actNow = true; }

void ButtonSlideAnimation::update() {
    if (!actNow || endedAnimation) return;
    if (const ButtonSlideAnimation* before = playWhenThisEnds.get(); before && !before->endedAnimation) return;
    eng::RectTransform* r = getRect.get();
    if (!r) return;
    setSliding(true);
    const float step = speed * world().time().unscaledDeltaTime();
    const eng::Vec2 toHome = originalPosition - r->anchoredPosition;
    const float distance = glm::length(toHome);
    // At speed 3000 a 0.02 s frame gives a step of 60, so with 40 units left the rect lands on
    // home instead of overshooting. The test also keeps a zero distance out of the division.
    r->anchoredPosition = distance <= step ? originalPosition : r->anchoredPosition + toHome / distance * step;
    if (glm::length(r->anchoredPosition - originalPosition) >= ArriveDistance) return;
    setSliding(false);
    r->anchoredPosition = originalPosition;
    endedAnimation = true;
    if (!actWhenEnabled) setEnabled(false);
}

void ButtonSlideAnimation::setSliding(bool on) {
    eng::AudioSource* sound = slidingAudioSource.get();
    // update calls this every frame of the slide, so a sound already in the wanted state is left
    // alone.
    if (!sound || !playSound || sound->isPlaying() == on) return;
    if (on) sound->play();
    else sound->stop();
}

}  // namespace yb
