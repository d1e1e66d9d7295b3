/*
 * Runs the banner as two strands that onEnable starts together: a chain of tweens, where a
 * completion starts the next step, and a chain of routines paced by fixed waits. The tweens lead
 * from the top bar to the badge to the stars; the routines fade the middle layer in, hold, slide
 * bars and badge out and finally message callBackRoot. Neither strand waits for the other, so only
 * the durations keep them in step. awake saves the scene's layout and onDisable restores it, so
 * the banner can be enabled again.
 */
#include "game/level/CompleteAnimationController.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
constexpr float BarsInHeight = 240.0f;  // canvas units above / below the centre
constexpr float BarsInSeconds = 0.8f;
constexpr float BadgeInSeconds = 0.8f;
constexpr float MiddleStartSeconds = 1.0f;
constexpr float FadeInStep = 0.1f;
constexpr float FadeInStepSeconds = 0.04f;
constexpr float FadeOutStep = 0.12f;
constexpr float FadeOutStepSeconds = 0.02f;
constexpr float HoldSeconds = 1.0f;
constexpr float ReverseWaitSeconds = 2.6f;
constexpr float BarsOutSeconds = 1.0f;
constexpr float BadgeOutWaitSeconds = 0.5f;
constexpr float BadgeOutHeight = 150.0f;
constexpr float BadgeOutSeconds = 0.6f;
constexpr float CallBackWaitSeconds = 0.2f;
constexpr float StarPauseSeconds = 0.2f;
constexpr float StarScaleSeconds = 0.4f;
// Opacity steps of 0.1 add up to a hair under 1 in floats.
constexpr float OpaqueEnough = 0.999f;

void setActive(const eng::Ref<eng::RectTransform>& element, bool on) {
    if (element) element->gameObject().setActive(on);
}
}  // namespace

void CompleteAnimationController::awake() {
    // Saved before slideIn moves anything; read later, these could be positions from the middle of
    // a slide.
    if (bottom) bottomDefaultPos = bottom->anchoredPosition;
    if (top) TopBarDefaultPos = top->anchoredPosition;
    if (badge) {
        badgeScaleDefault = badge->transform().localScale();
        badgeDefaultPos_ = badge->anchoredPosition;
    }
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) starScaleDefault_[i] = stars[i]->transform().localScale();
}

void CompleteAnimationController::onEnable() {
    world().time().setTimeScale(1.0f);
    if (middleBg) middleBg->setAlpha(0.0f);
    if (bg) bg->setAlpha(0.0f);
    LevelServices::playClip(world(), completeClips[0]);
    slideIn();
    startRoutine(middleFadeIn());
}

void CompleteAnimationController::slideIn() {
    auto& tweens = eng::Tweens::of(world());
    eng::Ref<CompleteAnimationController> self = this;
    // The badge and the stars hang on this tween's completion: without a top bar neither appears,
    // though the routines still run to the final message.
    if (top) {
        tweens.anchorPos(*top, {top->anchoredPosition.x, BarsInHeight}, BarsInSeconds)
            .setEase(eng::Ease::Linear)
            .setLink(*this)
            .onComplete([self] {
                if (!self || !self->badge) return;
                setActive(self->badge, true);
                eng::Tweens::of(self->world())
                    .localScale(self->badge->transform(), eng::Vec3(1.0f), BadgeInSeconds)
                    .setEase(eng::Ease::OutBounce)
                    .setLink(*self)
                    .onComplete([self] {
                        if (self) self->PlayStars();
                    });
                LevelServices::playClip(self->world(), self->completeClips[1]);
            });
    }
    if (bottom) {
        tweens.anchorPos(*bottom, {bottom->anchoredPosition.x, -BarsInHeight}, BarsInSeconds)
            .setEase(eng::Ease::Linear)
            .setLink(*this)
            .onComplete([self] {
                if (self) setActive(self->textDesc, true);
            });
    }
}

eng::Routine CompleteAnimationController::middleFadeIn() {
    co_await eng::wait(MiddleStartSeconds);
    if (middleBg) {
        // Ten steps of 0.1 take about 0.4 s. The Ref is tested again on each pass because the
        // layer may be gone after a wait.
        while (middleBg && middleBg->alpha < OpaqueEnough) {
            middleBg->setAlpha(middleBg->alpha + FadeInStep);
            co_await eng::wait(FadeInStepSeconds);
        }
    }
    world().time().setTimeScale(1.0f);
    co_await eng::wait(HoldSeconds);
    co_await reverseRoutine();
}

eng::Routine CompleteAnimationController::reverseRoutine() {
    co_await eng::wait(ReverseWaitSeconds);
    setActive(textDesc, false);
    auto& tweens = eng::Tweens::of(world());
    if (top) tweens.anchorPos(*top, TopBarDefaultPos, BarsOutSeconds).setEase(eng::Ease::Linear).setLink(*this);
    if (bottom) tweens.anchorPos(*bottom, bottomDefaultPos, BarsOutSeconds).setEase(eng::Ease::Linear).setLink(*this);
    world().time().setTimeScale(1.0f);
    co_await eng::wait(BadgeOutWaitSeconds);
    // Unlike the bars, the badge does not return to its scene position here; onDisable puts it
    // back.
    if (badge)
        tweens.anchorPos(*badge, {badge->anchoredPosition.x, BadgeOutHeight}, BadgeOutSeconds)
            .setEase(eng::Ease::Linear)
            .setLink(*this);
    // Started without co_await so that the backdrop fades in while the middle layer fades out.
    // Only the latter is waited for, so the final message goes out about 0.4 s later, shortly
    // before the bars and badge have finished sliding.
    startRoutine(fadeBgIn());
    co_await fadeMiddleOut();
    co_await eng::wait(CallBackWaitSeconds);
    SetCallBack();
}

eng::Routine CompleteAnimationController::fadeBgIn() {
    while (bg && bg->alpha < OpaqueEnough) {
        bg->setAlpha(bg->alpha + FadeInStep);
        co_await eng::wait(FadeInStepSeconds);
    }
    if (bg) bg->setAlpha(1.0f);
}

eng::Routine CompleteAnimationController::fadeMiddleOut() {
    if (!middleBg) co_return;
    middleBg->setAlpha(1.0f);
    // From 1.0 in steps of 0.12, eight steps leave 0.04 and the ninth ends the loop, after about
    // 0.18 s.
    while (middleBg && middleBg->alpha > 0.0f) {
        middleBg->setAlpha(middleBg->alpha - FadeOutStep);
        co_await eng::wait(FadeOutStepSeconds);
    }
}

void CompleteAnimationController::PlayStars() { popStar(0); }

// Pops one star and calls itself for the next when the tween completes. The chain ends after the
// last slot or at the first empty one: with stars[1] unset, stars[2] does not pop either.
void CompleteAnimationController::popStar(int index) {
    if (index >= StarCount || !stars[static_cast<size_t>(index)]) return;
    eng::RectTransform& star = *stars[static_cast<size_t>(index)];
    PlayStarSound();
    star.gameObject().setActive(true);
    eng::Ref<CompleteAnimationController> self = this;
    // The first star waits a moment after the badge lands; each next one follows at once.
    const float pause = index == 0 ? StarPauseSeconds : 0.0f;
    eng::Tweens::of(world())
        .localScale(star.transform(), eng::Vec3(1.0f), StarScaleSeconds)
        .setEase(eng::Ease::InBounce)
        .setDelay(pause)
        .setLink(*this)
        .onComplete([self, index] {
            if (self) self->popStar(index + 1);
        });
}

void CompleteAnimationController::PlayStarSound() { LevelServices::play(world(), LevelSound::Star); }

void CompleteAnimationController::SetCallBack() {
    if (callBackRoot) callBackRoot->sendMessage("PlayAnimation");
}

void CompleteAnimationController::onDisable() {
    auto& tweens = eng::Tweens::of(world());
    // Tweens are killed before the values are put back, since one still running would overwrite
    // them. The badge and stars also return to their scene scale, from which the next run grows
    // them to 1.
    if (top) {
        tweens.kill(*top);
        top->anchoredPosition = TopBarDefaultPos;
    }
    if (bottom) {
        tweens.kill(*bottom);
        bottom->anchoredPosition = bottomDefaultPos;
    }
    if (badge) {
        tweens.kill(badge->gameObject());
        badge->transform().setLocalScale(badgeScaleDefault);
        badge->anchoredPosition = badgeDefaultPos_;
        badge->gameObject().setActive(false);
    }
    setActive(textDesc, false);
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        tweens.kill(stars[i]->gameObject());
        stars[i]->transform().setLocalScale(starScaleDefault_[i]);
        stars[i]->gameObject().setActive(false);
    }
}

}  // namespace yb
