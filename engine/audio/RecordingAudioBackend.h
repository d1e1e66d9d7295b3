#pragma once
// RecordingAudioBackend: the headless backend. It plays nothing and keeps a list of every
// play, one-shot and stop with clip name, volume, loop and game time, for tests and the
// headless timeline. The list keeps the most recent MaxEvents entries; it is taken at its full
// size at the first event and names are kept once each, so a long run records without
// allocating.
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

struct AudioEvent {
    enum class Kind : uint8_t { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string_view clip;    // clip name (the clip's own, valid as long as the World)
    std::string_view source;  // name of the source's object when it played (kept by the backend)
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

    RecordingAudioBackend() { live_.reserve(ExpectedVoices); }

    void start(VoiceId id, const VoiceStart& start) override;
    void update(VoiceId id, const VoiceParams& params) override;
    bool followsChanges() const override { return false; }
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
        std::string_view clip;
        std::string_view source;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void push(const AudioEvent& e);
    std::string_view keep(std::string_view name);  // the backend's lasting copy of name

    std::vector<AudioEvent> events_;
    std::vector<Live> live_;
    // Source names, each stored once in an arena taken in one piece: a name heard for the first
    // time late in a run costs no allocation. Set nodes do not move, so views stay valid.
    std::pmr::monotonic_buffer_resource namesArena_{16 * 1024};
    std::pmr::unordered_set<std::pmr::string, StringHash, std::equal_to<>> names_{&namesArena_};
};

}  // namespace eng
