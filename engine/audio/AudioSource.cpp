/*
 * Forwards playback requests to the world's AudioSystem, which owns the voices, so a source keeps
 * no playing state of its own; only the distance falloff is worked out here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace eng {

namespace {
constexpr float SmallestDistance = 1e-4f;  // metres; keeps a zero minDistance from dividing by zero
}

void AudioSource::play() { AudioSystem::of(world()).play(*this); }

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioSystem::of(world()).playOneShot(*this, *oneShot, volumeScale);
}

void AudioSource::stop() { AudioSystem::of(world()).stop(*this, StopReason::Stopped); }

bool AudioSource::isPlaying() const { return AudioSystem::of(world()).isPlaying(*this); }

float AudioSource::playbackTime() const { return AudioSystem::of(world()).playbackTime(*this); }

float AudioSource::distanceAttenuation(float distance) const {
    const float lo = std::max(minDistance, SmallestDistance);
    const float hi = std::max(maxDistance, lo);
    // Must come before the linear branch: if hi equals lo, a distance that gets past this line is
    // beyond hi and yields 0, so hi - lo is never a zero divisor.
    if (distance <= lo) return 1.0f;
    if (rolloff == AudioRolloff::Linear) return distance >= hi ? 0.0f : 1.0f - (distance - lo) / (hi - lo);
    // With minDistance 1 and maxDistance 500, 4 m gives 0.25 and anything past 500 m stays at
    // 0.002.
    return lo / std::min(distance, hi);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { AudioSystem::of(world()).stop(*this, StopReason::Disabled); }

}  // namespace eng
