#pragma once
// AudioClip: a named sound of a known length. The game's sounds are made by code: a clip may
// carry a generator that writes its samples, run the first time a backend asks for them (the
// headless backend never does).
#include <functional>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int DefaultSampleRate = 22050;  // Hz
    // Writes `frames` mono samples in -1..1 at `sampleRate` into out.
    using Generator = std::function<void(float* out, size_t frames, int sampleRate)>;

    AudioClip(std::string name, float lengthSeconds, Generator generator = {}, int sampleRate = DefaultSampleRate);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int sampleRate() const { return sampleRate_; }
    size_t frames() const;
    bool hasGenerator() const { return static_cast<bool>(generator_); }
    // Mono samples, generated on first use; silence when the clip has no generator.
    const std::vector<float>& samples() const;

private:
    friend class AudioSystem;
    void redefine(float lengthSeconds, Generator generator, int sampleRate);

    std::string name_;
    float length_;
    int sampleRate_;
    Generator generator_;
    mutable std::vector<float> samples_;
    mutable bool generated_ = false;
};

}  // namespace eng
