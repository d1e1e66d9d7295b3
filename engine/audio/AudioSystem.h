#pragma once
// AudioSystem: the sound side of the World (AudioSystem::of(world)): the clip registry by name,
// the voices that are sounding, the listener and the global volume, and the backend they go
// to. Voices keep real time (a time scale of 0 does not stop a sound), and the system works
// out by itself when a non-looping voice ends, so the headless run behaves like the desktop.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace eng {

class AudioSource;
class AudioListener;
class RecordingAudioBackend;

class AudioSystem : public System {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    static AudioSystem& of(World& world) { return world.state<AudioSystem>(); }

    // --- Clips ---------------------------------------------------------------------------------
    // Registers (or redefines in place) the clip of that name; clips live as long as the World,
    // so a `const AudioClip*` stays valid. Redefine a clip only while no voice plays it: the
    // mixer reads its samples from the sound device's thread.
    const AudioClip& registerClip(std::string name, float lengthSeconds, AudioClip::Generator generator = {},
                                  int sampleRate = AudioClip::DefaultSampleRate);
    const AudioClip* clip(std::string_view name) const;  // null when none has that name
    size_t clipCount() const { return clips_.size(); }

    // --- Backend (a RecordingAudioBackend until another is set) --------------------------------
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recording backend when it is the one in use, else null.
    RecordingAudioBackend* recording();

    // --- Listener and global settings ------------------------------------------------------------
    float volume() const { return masterVolume_; }
    void setVolume(float v);  // 0..1, over every voice
    bool muted() const { return muted_; }
    void setMuted(bool on);
    // 0..1 over the voices of one mixer group (music, effects); applies to sounding voices too.
    float groupVolume(AudioGroup g) const { return groupVolumes_[static_cast<size_t>(g)]; }
    void setGroupVolume(AudioGroup g, float v);
    AudioListener* listener() const;
    int voiceCount() const;

    void frameEnd() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        const AudioClip* clip = nullptr;
        float volumeScale = 1.0f;
        bool oneShot = false;
        bool loop = false;
        int startFrame = 0;
        float played = 0.0f;  // seconds of the clip played, pitch applied
        VoiceParams sent;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    // Used by AudioSource.
    void play(AudioSource& s);
    void playOneShot(AudioSource& s, const AudioClip& c, float volumeScale);
    void stop(AudioSource& s, StopReason reason);
    bool isPlaying(const AudioSource& s) const;
    float playbackTime(const AudioSource& s) const;
    void addListener(AudioListener* l);
    void removeListener(AudioListener* l);

    VoiceId startVoice(AudioSource& s, const AudioClip& c, float volumeScale, bool oneShot, bool loop);
    VoiceParams paramsFor(const Voice& v, const AudioSource& s) const;

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::deque<AudioClip> clips_;
    std::unordered_map<std::string, AudioClip*, StringHash, std::equal_to<>> byName_;
    std::vector<Voice> voices_;
    std::vector<AudioListener*> listeners_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1.0f;
    std::array<float, static_cast<size_t>(AudioGroup::Count)> groupVolumes_{1.0f, 1.0f};
    bool muted_ = false;
};

}  // namespace eng
