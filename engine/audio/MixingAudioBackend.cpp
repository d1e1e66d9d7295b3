/*
 * Mixes voices into a stereo buffer, with one mutex guarding the voice list between the thread
 * that controls voices and the one that calls mix(). A voice points at its clip's samples rather
 * than copying them, and mix() moves its cursor through them. A non-looping voice that runs out is
 * removed by mix() itself, so a later update() or stop() for its id finds nothing and does
 * nothing.
 */
#include "engine/audio/MixingAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace eng {

// Samples are made here, on the game thread, never in the device's callback.
void MixingAudioBackend::start(VoiceId id, const VoiceStart& s) {
    if (!s.clip) return;
    // Fetched before taking the lock: a first call may run the generator, and mix() would have to
    // wait for it.
    const std::vector<float>& samples = s.clip->samples();
    std::lock_guard lock(mutex_);
    voices_.push_back({id, &samples, s.clip->sampleRate(), 0.0, s.params});
}

void MixingAudioBackend::update(VoiceId id, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) v.params = params;
}

void MixingAudioBackend::stop(VoiceId id, StopReason, float) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

size_t MixingAudioBackend::voiceCount() {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

// Linear interpolation between neighbouring samples covers pitch and rate changes; equal-power
// panning keeps a centred sound as loud as a flat one.
void MixingAudioBackend::mix(float* out, size_t frames) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        const std::vector<float>& src = *v.samples;
        const double n = static_cast<double>(src.size());
        if (n == 0.0) continue;
        // Source frames per output frame: a 22050 Hz clip at pitch 1 into a 44100 Hz output steps
        // by 0.5.
        const double step = static_cast<double>(v.rate) / outputRate_ * std::fabs(v.params.pitch);
        // Maps pan -1..1 to an angle of 0..pi/2. At the centre cosine and sine are both about
        // 0.707, and the factor 1.414 brings each side back to the plain gain.
        const float angle = (std::clamp(v.params.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
        const float left = v.params.gain * std::cos(angle) * 1.41421356f;
        const float right = v.params.gain * std::sin(angle) * 1.41421356f;
        for (size_t f = 0; f < frames; ++f) {
            if (v.cursor >= n) {
                if (!v.params.loop) break;
                v.cursor = std::fmod(v.cursor, n);
            }
            const size_t i = static_cast<size_t>(v.cursor);
            // At the last sample a looping voice blends towards the first one, which joins the
            // passes; a non-looping voice holds its last value.
            const size_t j = i + 1 < src.size() ? i + 1 : (v.params.loop ? 0 : i);
            const float frac = static_cast<float>(v.cursor - static_cast<double>(i));
            const float s = src[i] + (src[j] - src[i]) * frac;
            out[2 * f] += s * left;
            out[2 * f + 1] += s * right;
            v.cursor += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.params.loop && v.cursor >= static_cast<double>(v.samples->size()); });
    for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng
