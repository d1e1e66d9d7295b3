#pragma once
// AudioSource: plays clips from an object. play() plays the source's clip (restarting it),
// playOneShot() mixes another clip over it; both follow the source's volume, pitch and mute
// while they sound, and stop when the source is disabled or destroyed. With spatialBlend
// above 0 the loudness falls off with the distance to the active AudioListener.
#include "engine/core/Component.h"

namespace eng {

class AudioClip;

// The mixer group a source plays into; each group has its own volume in the AudioSystem.
enum class AudioGroup : uint8_t { Effects, Music, Count };

enum class AudioRolloff : uint8_t {
    Logarithmic,  // full within minDistance, then minDistance / distance, held beyond maxDistance
    Linear,       // full within minDistance, falling to silence at maxDistance
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Plays the clip whenever the source becomes active. Off by default: code that makes
    // sources plays them itself.
    bool playOnAwake = false;
    float spatialBlend = 0.0f;  // 0: flat, 1: fully positioned
    float minDistance = 1.0f;   // metres
    float maxDistance = 500.0f;  // metres
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    AudioGroup group = AudioGroup::Effects;

    void play();
    void playOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot of this source.
    void stop();
    // The clip or a one-shot of this source is sounding.
    bool isPlaying() const;
    // Seconds into the clip started by play() (0 when it is not playing).
    float playbackTime() const;

    // Loudness factor 0..1 at `distance` metres for a fully positioned source.
    float distanceAttenuation(float distance) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
