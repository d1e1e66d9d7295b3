/*
 * Keeps a sound's length, rate and optional generator and produces its mono samples only on the
 * first samples() call, caching them until redefine() changes the clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, float lengthSeconds, Generator generator, int sampleRate)
    : name_(std::move(name)), length_(std::max(0.0f, lengthSeconds)), sampleRate_(std::max(1, sampleRate)),
      generator_(std::move(generator)) {}

size_t AudioClip::frames() const {
    // Rounds up so a partial last frame is kept: 0.0001 s at 22050 Hz is 2.205, giving 3 frames.
    return static_cast<size_t>(std::ceil(static_cast<double>(length_) * sampleRate_));
}

const std::vector<float>& AudioClip::samples() const {
    if (generated_) return samples_;
    generated_ = true;
    samples_.assign(frames(), 0.0f);
    if (generator_ && !samples_.empty()) generator_(samples_.data(), samples_.size(), sampleRate_);
    // Holds the cache to -1..1 even when a generator overshoots.
    for (float& s : samples_) s = std::clamp(s, -1.0f, 1.0f);
    return samples_;
}

void AudioClip::redefine(float lengthSeconds, Generator generator, int sampleRate) {
    length_ = std::max(0.0f, lengthSeconds);
    sampleRate_ = std::max(1, sampleRate);
    generator_ = std::move(generator);
    samples_.clear();
    generated_ = false;
}

}  // namespace eng
