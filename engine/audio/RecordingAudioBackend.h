#pragma once
// RecordingAudioBackend: the headless backend. It plays nothing and keeps a list of every
// play, one-shot and stop with clip name, volume, loop and game time, for tests and the
// headless timeline. The list keeps the most recent MaxEvents entries.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

struct AudioEvent {
    enum class Kind : uint8_t { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;    // clip name
    std::string source;  // name of the source's object
    float volume = 1.0f;  // source volume times one-shot scale
    float gain = 1.0f;    // what was heard: after distance, listener volume and mute
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    StopReason stopReason = StopReason::Stopped;
    float time = 0.0f;    // game time
};

class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr size_t MaxEvents = 4096;

    void start(VoiceId id, const VoiceStart& start) override;
    void update(VoiceId id, const VoiceParams& params) override;
    void stop(VoiceId id, StopReason reason, float gameTime) override;
    void finished(VoiceId id) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Plays and one-shots of that clip.
    int playCount(std::string_view clip) const;
    // The last play or one-shot of that clip (any clip for ""), or null.
    const AudioEvent* lastPlay(std::string_view clip = "") const;

private:
    struct Live {
        VoiceId id;
        std::string clip;
        std::string source;
    };
    void push(AudioEvent e);

    std::vector<AudioEvent> events_;
    std::vector<Live> live_;
};

}  // namespace eng
