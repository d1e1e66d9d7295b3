#pragma once
// VideoPlayer: plays a video clip into a picture. This stand-in has no decoder: a clip is a
// name and a length, it takes a moment of game time to prepare and then plays in game time;
// its picture is the clip's name for a picture element to show. Its sound track goes to an
// audio source when one is set.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class AudioSource;

struct VideoClip {
    std::string name;
    float length = 0.0f;  // seconds
    int width = 1280;     // pixels
    int height = 720;     // pixels
};

class VideoPlayer : public Component {
public:
    static constexpr float PrepareSeconds = 0.1f;  // game time a clip takes to become playable

    VideoClip clip;
    bool playOnAwake = false;
    Ref<AudioSource> audioTarget;  // receives the clip's sound track (track 0)

    void prepare();
    bool isPrepared() const { return prepared_; }
    // Starts (or resumes) playback; prepares first when needed and starts once prepared.
    void play();
    void pause();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // The picture being shown: the clip's name once prepared, "" before.
    const std::string& texture() const { return picture_; }

    void awake() override;
    void update() override;

private:
    void hookSoundTrack();

    std::unique_ptr<AudioClip> soundTrack_;
    std::string picture_;
    float prepareLeft_ = -1.0f;  // < 0: not preparing
    float time_ = 0.0f;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
};

}  // namespace eng
