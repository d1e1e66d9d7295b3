#pragma once
// Where sound goes: the desktop client mixes real samples (MixingAudioBackend under SDL), the
// headless runner and the tests record what was played (RecordingAudioBackend). The
// AudioSystem owns the voices and their timing; a backend only starts, adjusts and stops them.
#include <cstddef>
#include <cstdint>

#include "engine/math/Math.h"

namespace eng {

class AudioClip;

using VoiceId = uint32_t;  // 0: none

// What a voice sounds like right now.
struct VoiceParams {
    float gain = 1.0f;   // final loudness: volume, one-shot scale, distance, listener and mute
    float pitch = 1.0f;  // playback speed
    float pan = 0.0f;    // -1 left .. 1 right
    bool loop = false;
};

// What starts a voice, for the record.
struct VoiceStart {
    const AudioClip* clip = nullptr;
    VoiceParams params;
    float volume = 1.0f;       // the source's volume times the one-shot scale (before distance)
    bool oneShot = false;
    float spatialBlend = 0.0f;
    Vec3 position{0.0f};
    const char* sourceName = "";  // name of the source's object (valid during the call)
    float gameTime = 0.0f;
    float realTime = 0.0f;
};

enum class StopReason : uint8_t {
    Stopped,   // stop() on the source
    Replaced,  // play() on a source that was still playing
    Disabled,  // the source or its object went inactive or was destroyed
};

// Room made up front for voices sounding at once (a fight's music, blows, falls and pick-ups
// reach about half of it), so starting a voice does not allocate in a fight frame.
inline constexpr size_t ExpectedVoices = 16;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void start(VoiceId id, const VoiceStart& start) = 0;
    // Called when a playing voice's parameters change (volume, distance, mute, ...).
    virtual void update(VoiceId id, const VoiceParams& params) = 0;
    // False for a backend whose update() does nothing: the voices' parameters are then not
    // worked out again every frame.
    virtual bool followsChanges() const { return true; }
    virtual void stop(VoiceId id, StopReason reason, float gameTime) = 0;
    // The voice reached its end by itself (non-looping); the mixer may already have freed it.
    virtual void finished(VoiceId /*id*/) {}
};

}  // namespace eng
