#pragma once
// MixingAudioBackend: mixes the voices' samples into an interleaved stereo float buffer. The
// desktop client installs it and calls mix() from its sound device's callback (another
// thread: every operation takes the lock).
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class MixingAudioBackend : public AudioBackend {
public:
    explicit MixingAudioBackend(int outputRate = 44100) : outputRate_(outputRate) {}

    void start(VoiceId id, const VoiceStart& start) override;
    void update(VoiceId id, const VoiceParams& params) override;
    void stop(VoiceId id, StopReason reason, float gameTime) override;

    // Adds `frames` stereo frames (left, right, ...) of the sounding voices into out, which the
    // caller cleared; the sum is clipped to -1..1.
    void mix(float* out, size_t frames);
    int outputRate() const { return outputRate_; }
    size_t voiceCount();

private:
    struct Voice {
        VoiceId id;
        const std::vector<float>* samples;
        int rate;
        double cursor = 0.0;  // in source frames
        VoiceParams params;
    };

    std::mutex mutex_;
    std::vector<Voice> voices_;
    int outputRate_;
};

}  // namespace eng
