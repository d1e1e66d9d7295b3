/*
 * Runs a slide as a small state machine of two flags, inAction and endedAnimation, which are reset
 * whenever the element is enabled or disabled. awake() stores the home position, and each showing
 * starts from an offset worked out from it. Slides form a chain because update() polls the
 * previous slide's endedAnimation.
 */
#include "game/ui/UISlideAnimation.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"

namespace yb {

void UISlideAnimation::registerCalls() { bind("Animate", &UISlideAnimation::Animate); }

void UISlideAnimation::awake() {
    if (!getRect) getRect = getComponent<eng::RectTransform>();
    // Home must be saved before SetOffset() moves the element, or the off-screen place would
    // become the target.
    if (eng::RectTransform* r = getRect.get()) originalPosition = r->anchoredPosition;
    SetOffset();
}

void UISlideAnimation::SetOffset() {
    eng::RectTransform* r = getRect.get();
    if (!r) return;
    // Worked out from home and not from the current place, so repeated calls don't add up.
    r->anchoredPosition = slideOffset(slideFrom, originalPosition, OffX, OffY);
}

void UISlideAnimation::onEnable() {
    endedAnimation = false;
    inAction = false;
    SetOffset();
    if (!playWhenThisEnds) invoke("Animate", delay);
}

void UISlideAnimation::update() {
    if (endedAnimation || inAction) return;
    const UISlideAnimation* before = playWhenThisEnds.get();
    // An empty ref means there is nothing to wait for.
    if (!before || before->endedAnimation) Animate();
}

// A second start (the scheduled one) carries on from where the element is.
void UISlideAnimation::Animate() {
    eng::RectTransform* r = getRect.get();
    if (!r) return;
    inAction = true;
    eng::Tweens& tweens = eng::Tweens::of(world());
    // Ends an earlier tween first, so two never pull on the same element.
    tweens.kill(*r);
    const eng::Ease ease = easeType == "Linear" ? eng::Ease::Linear : eng::Ease::OutBounce;
    eng::Ref<UISlideAnimation> self(this);
    // Unscaled time lets the slide run while the time scale is 0, as it is after a pause request.
    tweens.anchorPos(*r, originalPosition, time)
        .setEase(ease)
        .setUnscaled()
        .setLink(*this)
        .onComplete([self] {
            if (UISlideAnimation* s = self.get()) s->endedAnimation = true;
        });
}

void UISlideAnimation::onDisable() {
    cancelInvoke("Animate");
    // The tween is ended before SetOffset(), or it could still move the element away from its
    // starting place.
    if (eng::RectTransform* r = getRect.get()) eng::Tweens::of(world()).kill(*r);
    endedAnimation = false;
    inAction = false;
    SetOffset();
}

}  // namespace yb
