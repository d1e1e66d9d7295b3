/*
 * Computes whole mono clips from formulas into buffers the caller owns. Each recipe walks the
 * frames, turns the index into time, mixes sines, square waves or noise, shapes them with a fading
 * envelope, then clamps the sample and fades the clip's ends. Nothing is kept between calls: noise
 * generators are made afresh from a seed, so equal arguments give equal clips. The named entry
 * point chooses among the recipes by words in the clip's name and derives seed and pitch from a
 * hash of it.
 */
#include "content/audio/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

namespace yb::content {

namespace {

constexpr float TwoPi = 6.28318530718f;

// A small repeatable noise source (xorshift).
class Noise {
public:
    // Zero is replaced by 1 because xorshift can't leave zero: every later value would be zero
    // too.
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1u) {}
    float next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // Uses the low 16 bits: 0 gives -1 and 65535 gives +1.
        return static_cast<float>(s_ & 0xFFFFu) / 32767.5f - 1.0f;
    }

private:
    uint32_t s_;
};

float clampSample(float v) { return std::clamp(v, -1.0f, 1.0f); }

// A short fade at both ends keeps clips from clicking.
float edges(size_t i, size_t frames, int rate) {
    // The fade lasts 4 ms, about 176 samples at 44100 Hz. The first sample is always 0. A clip
    // shorter than 8 ms never reaches full level, since both ramps meet before they get to 1.
    const float fade = 0.004f * static_cast<float>(rate);
    const float a = std::min(1.0f, static_cast<float>(i) / fade);
    const float b = std::min(1.0f, static_cast<float>(frames - i) / fade);
    return std::min(a, b);
}

// The phase counts cycles, not radians, so callers pass frequency times seconds without TwoPi.
float square(float phase) { return std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f; }

// FNV-1a over the bytes; the 32-bit multiplication is meant to wrap around.
uint32_t hashOf(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

// Finds words anywhere inside the name, not just whole words, and expects the name already in
// lower case.
bool mentions(const std::string& lowerName, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (lowerName.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

// The crack gets its own decay on top of the shared envelope, so it dies 3.5 times as fast as the
// body. With a decay of 18, the body falls to about 37% after 56 ms and the crack after 16 ms.
void SoundSynth::hit(float* out, size_t frames, int rate, const Hit& h) {
    Noise noise(h.seed);
    float low = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float env = std::exp(-h.decay * t);
        const float pitch = h.thumpHz * (1.0f + 1.5f * std::exp(-40.0f * t));  // the thump drops fast
        const float body = std::sin(TwoPi * pitch * t) * h.thump;
        // A one-pole low-pass: each step moves 35% of the way to the new noise value, which dulls
        // the hiss.
        low += 0.35f * (noise.next() - low);
        const float crack = low * h.snap * std::exp(-h.decay * 2.5f * t);
        out[i] = clampSample((body + crack) * env * edges(i, frames, rate));
    }
}

void SoundSynth::voice(float* out, size_t frames, int rate, const Voice& v) {
    Noise noise(v.seed);
    const float length = static_cast<float>(frames) / static_cast<float>(rate);
    float phase = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float k = t / length;
        const float pitch = v.pitchHz * (1.0f - v.fall * k);
        // The pitch changes at every sample, so the phase is summed up step by step to keep the
        // wave continuous. With 160 Hz and a fall of 0.35, the pitch glides down to 104 Hz.
        phase += pitch / static_cast<float>(rate);
        // A buzzy source through two vowel-like resonances, swelling then fading.
        const float buzz = std::sin(TwoPi * phase) + 0.5f * std::sin(TwoPi * phase * 2.0f) +
                           0.35f * std::sin(TwoPi * phase * 3.0f) + 0.2f * std::sin(TwoPi * phase * 5.0f);
        const float env = std::sin(std::min(1.0f, k) * 3.14159f) * (1.0f - 0.3f * k);
        out[i] = clampSample((0.35f * buzz + v.breath * noise.next()) * env * edges(i, frames, rate));
    }
}

void SoundSynth::whoosh(float* out, size_t frames, int rate, uint32_t seed) {
    Noise noise(seed);
    float lp = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(frames);
        // The filter's step shrinks from 0.6 to 0.1 over the clip, so less and less of the high
        // noise gets through.
        const float cutoff = 0.6f - 0.5f * k;
        lp += cutoff * (noise.next() - lp);
        out[i] = clampSample(lp * 1.6f * std::sin(k * 3.14159f) * edges(i, frames, rate));
    }
}

void SoundSynth::crack(float* out, size_t frames, int rate, float tone, uint32_t seed) {
    Noise noise(seed);
    float lp = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        lp += tone * (noise.next() - lp);
        // Two slow sines multiplied give an uneven flutter between 0.2 and 1.0, so the loudness
        // never drops to zero between bursts.
        const float bursts = 0.6f + 0.4f * std::sin(TwoPi * 23.0f * t) * std::sin(TwoPi * 7.0f * t);
        out[i] = clampSample(lp * 1.8f * bursts * std::exp(-7.0f * t) * edges(i, frames, rate));
    }
}

// Plays one note more than the size of steps, and the sign sets the direction. From 523 Hz, steps
// of 3 gives about 523, 659, 830 and 1046 Hz; steps of 0 repeats nothing and rings one note.
// noteSeconds must be above zero, as it is a divisor.
void SoundSynth::chime(float* out, size_t frames, int rate, float baseHz, int steps, float noteSeconds) {
    const int notes = std::max(1, std::abs(steps) + 1);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The last note is held for whatever remains of the clip.
        const int note = std::min(notes - 1, static_cast<int>(t / noteSeconds));
        const float semis = static_cast<float>(steps >= 0 ? note : -note) * 4.0f;  // major thirds
        const float hz = baseHz * std::pow(2.0f, semis / 12.0f);
        const float local = t - static_cast<float>(note) * noteSeconds;
        const float env = std::exp(-6.0f * local);
        const float s = std::sin(TwoPi * hz * t) + 0.4f * std::sin(TwoPi * hz * 2.0f * t) + 0.15f * std::sin(TwoPi * hz * 3.0f * t);
        out[i] = clampSample(0.45f * s * env * edges(i, frames, rate));
    }
}

void SoundSynth::clank(float* out, size_t frames, int rate, uint32_t seed) {
    Noise noise(seed);
    // These are not whole multiples of one another, which is what makes the ring metallic rather
    // than tuned.
    const float partials[] = {420.0f, 1130.0f, 1780.0f, 2650.0f};
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float s = 0.0f;
        // Higher partials start quieter (1, 1/2, 1/3, 1/4) and die faster (9, 13, 17, 21 per
        // second), so the ring darkens as it fades.
        for (size_t p = 0; p < 4; ++p) s += std::sin(TwoPi * partials[p] * t) * std::exp(-(9.0f + 4.0f * p) * t) / (1.0f + p);
        s += 0.3f * noise.next() * std::exp(-60.0f * t);
        out[i] = clampSample(0.6f * s * edges(i, frames, rate));
    }
}

void SoundSynth::music(float* out, size_t frames, int rate) {
    constexpr float Beat = 0.3f;  // s, 100 beats a minute in eighths
    const float bass[] = {55.0f, 55.0f, 65.4f, 55.0f, 49.0f, 49.0f, 58.3f, 49.0f,
                          43.7f, 43.7f, 55.0f, 43.7f, 49.0f, 49.0f, 61.7f, 65.4f};
    const float lead[] = {440.0f, 0.0f, 523.3f, 440.0f, 392.0f, 0.0f, 349.2f, 392.0f,
                          440.0f, 0.0f, 587.3f, 523.3f, 440.0f, 392.0f, 329.6f, 0.0f};
    Noise noise(99);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const int step = static_cast<int>(t / Beat);
        const float local = t - static_cast<float>(step) * Beat;
        // Each bass entry lasts two steps, 0.6 s, so the bass line repeats after 9.6 s while the
        // lead, one entry per step, repeats after 4.8 s. A clip of 9.6 s holds a whole round of
        // both.
        const size_t bar = static_cast<size_t>(step / 2) % 16;
        const float b = 0.3f * square(bass[bar] * t) * std::exp(-2.0f * local);
        const float hz = lead[static_cast<size_t>(step) % 16];
        const float l = hz > 0.0f ? 0.12f * square(hz * t) * std::exp(-5.0f * local) : 0.0f;
        const bool kick = step % 4 == 0;
        const bool snare = step % 4 == 2;
        // Of every four steps, the first is a kick and the third a snare; the other two get a
        // short, quiet tick of noise.
        const float drum = kick ? 0.5f * std::sin(TwoPi * 60.0f * local) * std::exp(-20.0f * local)
                                : snare ? 0.25f * noise.next() * std::exp(-25.0f * local) : 0.05f * noise.next() * std::exp(-60.0f * local);
        out[i] = clampSample((b + l + drum) * edges(i, frames, rate));
    }
}

void SoundSynth::named(const std::string& clipName, float* out, size_t frames, int rate) {
    std::fill(out, out + frames, 0.0f);
    // The buffer is already silent here, so a bad rate leaves silence instead of reaching the
    // recipes, which divide by it unchecked.
    if (frames == 0 || rate <= 0) return;
    std::string n = clipName;
    for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Hashes the name as given, not the lowered copy: names differing only in case share a recipe
    // but differ in seed.
    const uint32_t seed = hashOf(clipName);
    // Ranges from 0.85 to just under 1.15; a remainder of 50 leaves the pitch unchanged.
    const float shade = 0.85f + 0.3f * static_cast<float>(seed % 100) / 100.0f;  // the name's own pitch
    auto blow = [&](float hz, float thump, float snap, float decay) {
        hit(out, frames, rate, {hz * shade, thump, snap, decay, seed});
    };

    // The first matching list wins, so the order of these tests is part of the result. A name with
    // both "death" and "voice" gets the longer falling death cry because that list is tried first.
    if (mentions(n, {"music", "theme", "bgm", "soundtrack", "track"})) return music(out, frames, rate);
    if (mentions(n, {"death", "die", "dead", "knockout"}))
        return voice(out, frames, rate, {140.0f * shade, 0.6f, 0.25f, seed});
    if (mentions(n, {"voice", "grunt", "hurt", "ouch", "yell", "shout", "pain", "scream"}))
        return voice(out, frames, rate, {180.0f * shade, 0.3f, 0.3f, seed});
    if (mentions(n, {"defend", "block", "guard", "shield", "parry", "pipe", "metal", "clang"}))
        return clank(out, frames, rate, seed);
    if (mentions(n, {"break", "crate", "glass", "wood", "smash", "crash", "destroy", "bat"}))
        return crack(out, frames, rate, 0.35f, seed);
    if (mentions(n, {"ground", "drop", "fall", "land", "thud", "body"})) return blow(55.0f, 1.0f, 0.3f, 10.0f);
    if (mentions(n, {"footstep", "step", "walk"})) return blow(160.0f, 0.4f, 0.3f, 35.0f);
    if (mentions(n, {"kick"})) return blow(95.0f, 0.8f, 0.5f, 16.0f);
    if (mentions(n, {"punch", "hit", "smack", "impact", "slap", "strike"})) return blow(110.0f, 0.7f, 0.6f, 20.0f);
    // Has to come before the fanfare list, because "swing" contains "win".
    if (mentions(n, {"swing", "whoosh", "woosh", "swish", "miss", "jump", "spin", "wheel"}))
        return whoosh(out, frames, rate, seed);
    if (mentions(n, {"complete", "victory", "win", "success", "fanfare", "unlock", "levelup", "upgrade"}))
        return chime(out, frames, rate, 523.0f, 3, 0.12f);
    if (mentions(n, {"gameover", "game over", "lose", "fail", "defeat"}))
        return chime(out, frames, rate, 392.0f, -3, 0.2f);
    if (mentions(n, {"coin", "cash", "money", "reward", "pickup", "collect", "buy", "bonus", "claim", "heal", "star"}))
        return chime(out, frames, rate, 660.0f, 2, 0.08f);
    if (mentions(n, {"button", "click", "tap", "select", "menu", "back", "open", "close"}))
        return chime(out, frames, rate, 990.0f * shade, 0, 0.1f);
    if (mentions(n, {"count", "beep", "tick", "timer", "ready", "go", "fight", "start"}))
        return chime(out, frames, rate, 880.0f, 0, 0.18f);
    // No word matched: a plain medium blow, so an unknown name still makes a sound.
    blow(120.0f, 0.6f, 0.5f, 14.0f);
}

}  // namespace yb::content
