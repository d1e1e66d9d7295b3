/*
 * Runs the splash as one timed sequence: awake creates the player with its audio source and begins
 * preparing the clip, then start launches a routine that waits for the clip, plays it, fades the
 * canvas group and notifies the receiver.
 */
#include "game/data/SplashVideo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace yb {

void SplashVideo::awake() {
    auto* player = gameObject().addComponent<eng::VideoPlayer>();
    auto* audio = gameObject().addComponent<eng::AudioSource>();
    // Neither may start by itself: playSplash starts both together once the clip is prepared.
    player->playOnAwake = false;
    audio->playOnAwake = false;
    audio->stop();
    player->clip = videoToPlay;
    player->audioTarget = audio;
    player->prepare();
    player_ = player;
    audio_ = audio;
}

void SplashVideo::start() {
    _CG = getComponent<eng::CanvasGroup>();
    startRoutine(playSplash());
}

eng::Routine SplashVideo::playSplash() {
    while (player_ && !player_->isPrepared()) co_await eng::nextFrame();
    if (image && player_) image->sprite = player_->texture();
    if (player_) player_->play();
    if (audio_) audio_->play();

    while (player_ && player_->isPlaying()) co_await eng::nextFrame();
    co_await eng::wait(HoldAfterClipSeconds);

    if (bgImage) bgImage->setEnabled(false);
    world().log().info("Done Playing Video");
    co_await eng::wait(HoldBeforeFadeSeconds);

    // From an alpha of 1, steps of 0.04 take about 25 rounds of 0.05 s, roughly 1.25 s. Without a
    // canvas group the fade is skipped.
    while (_CG && _CG->alpha > 0.0f) {
        _CG->setAlpha(_CG->alpha - FadeStep);
        co_await eng::wait(FadeStepSeconds);
    }
    if (_CBReceiver) _CBReceiver->sendMessage("StartSplash");
    gameObject().setActive(false);
}

}  // namespace yb
