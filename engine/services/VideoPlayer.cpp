/*
 * Plays a clip by counting frame time. play() on an unprepared clip only notes the wish, and
 * update() runs the preparation down, then starts playback and moves time_ up to the clip's
 * length.
 */
#include "engine/services/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace eng {

void VideoPlayer::awake() {
    if (playOnAwake) play();
}

void VideoPlayer::prepare() {
    if (prepared_ || prepareLeft_ >= 0.0f) return;
    prepareLeft_ = PrepareSeconds;
}

void VideoPlayer::play() {
    if (!prepared_) {
        playWhenPrepared_ = true;
        prepare();
        return;
    }
    // At the end of the clip play() starts over; after a pause it goes on from time_.
    if (time_ >= clip.length) time_ = 0.0f;
    playing_ = true;
}

void VideoPlayer::pause() {
    playing_ = false;
    playWhenPrepared_ = false;
}

void VideoPlayer::stop() {
    pause();
    time_ = 0.0f;
}

void VideoPlayer::hookSoundTrack() {
    AudioSource* target = audioTarget.get();
    if (!target) return;
    if (!soundTrack_) soundTrack_ = std::make_unique<AudioClip>(clip.name, clip.length);
    target->clip = soundTrack_.get();
}

void VideoPlayer::update() {
    const float dt = world().time().deltaTime();
    if (prepareLeft_ >= 0.0f) {
        prepareLeft_ -= dt;
        if (prepareLeft_ <= 0.0f) {
            prepareLeft_ = -1.0f;
            prepared_ = true;
            picture_ = clip.name;
            hookSoundTrack();
            if (playWhenPrepared_) play();
        }
        // The frame that completes the preparation does not advance time_, so playback moves from
        // the next frame on.
        return;
    }
    if (!playing_) return;
    time_ += dt;
    if (time_ >= clip.length) {
        time_ = clip.length;
        playing_ = false;
    }
}

}  // namespace eng
