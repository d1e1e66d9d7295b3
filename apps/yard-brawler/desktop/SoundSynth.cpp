/*
 * Turns a clip name into mono samples by picking one of several small generators and letting it
 * fill the caller's buffer. The entry point at the bottom clears the buffer, lower-cases the name,
 * seeds a noise source from its hash, then walks an ordered list of keyword tests, and the first
 * match decides the generator. The generators share a context holding the buffer, its length, the
 * sample rate and the noise source. They compute sample by sample from envelopes, oscillators and
 * a simple filter, and keep no state between calls.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace app {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Deterministic noise: the same clip name gives the same sound.
class Noise {
public:
    // A zero state would stay zero under the shifts and xors below, so a zero seed is replaced by
    // 1.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on zero.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// FNV-1a over the bytes. The cast to uint8_t keeps the result the same whether char is signed or
// not.
uint32_t hashOf(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

std::string lowerCase(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Matches anywhere inside the name, not on word boundaries, so short keys also hit longer words.
// The keys must be lower case, as the name already is.
bool mentions(const std::string& lowerName, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (lowerName.find(k) != std::string::npos) return true;
    return false;
}

// A one-pole low-pass filter.
struct LowPass {
    float state = 0.0f;
    float step(float in, float cutoffHz, int rate) {
        // The factor stays between 0 and 1 for any positive cutoff, so the filter cannot blow up.
        // It is worked out per call, which lets a caller move the cutoff from sample to sample.
        const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate));
        state += a * (in - state);
        return state;
    }
};

// Borrows the output buffer, which must hold `frames` floats. It is passed by reference so that
// each noise draw advances the one sequence. The time helpers divide by `rate`, which must not be
// zero.
struct Render {
    float* out;
    size_t frames;
    int rate;
    Noise noise;
    float seconds() const { return static_cast<float>(frames) / static_cast<float>(rate); }
    float timeAt(size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
};

// Decays from 1 with the given time constant after a short attack; ends at silence.
float percussive(float t, float decay, float length) {
    const float attack = std::min(t / 0.004f, 1.0f);
    const float tail = length > 0.0f ? std::clamp((length - t) / 0.01f, 0.0f, 1.0f) : 1.0f;
    return attack * std::exp(-t / decay) * tail;
}

// A thump plus a burst of filtered noise that dies away about three times faster.
void impact(Render& r, float bodyHz, float noiseCut, float decay) {
    LowPass lp;
    float phase = 0.0f;
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i);
        // The pitch starts at 3.5 times bodyHz and drops towards it within a few hundredths of a
        // second: 95 Hz begins at 332.5 Hz.
        const float hz = bodyHz * (1.0f + 2.5f * std::exp(-t / 0.02f));
        // Phase is summed step by step because the pitch changes; sin(2 * pi * hz * t) with a
        // moving hz would give the wrong pitch.
        phase += kTwoPi * hz / static_cast<float>(r.rate);
        const float body = std::sin(phase) * percussive(t, decay, r.seconds());
        const float crack = lp.step(r.noise.next(), noiseCut, r.rate) * percussive(t, decay * 0.35f, r.seconds());
        r.out[i] = std::tanh((body * 0.9f + crack * 1.6f) * 1.3f) * 0.8f;
    }
}

void swish(Render& r) {
    LowPass lp;
    const float len = r.seconds();
    for (size_t i = 0; i < r.frames; ++i) {
        // Here t is progress through the clip, 0 to 1, not seconds. The half sine made from it
        // drives both loudness and cutoff, so the noise is brightest, at 3600 Hz, when it is
        // loudest.
        const float t = r.timeAt(i) / std::max(len, 1e-3f);
        const float env = std::sin(std::min(t, 1.0f) * 3.14159f);
        r.out[i] = lp.step(r.noise.next(), 600.0f + 3000.0f * env, r.rate) * env * 0.7f;
    }
}

void clank(Render& r, float baseHz) {
    const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i);
        float s = 0.0f;
        // The ratios are not whole numbers, which makes the tone metallic. Higher partials start
        // quieter and fade faster: the decay rates are 6, 10, 14 and 18 per second.
        for (int k = 0; k < 4; ++k) s += std::sin(kTwoPi * baseHz * ratios[k] * t) * std::exp(-t * (6.0f + 4.0f * static_cast<float>(k))) / static_cast<float>(k + 1);
        const float tick = r.noise.next() * percussive(t, 0.006f, r.seconds());
        r.out[i] = std::tanh(s * 0.6f + tick * 0.5f) * 0.8f * std::clamp((r.seconds() - t) / 0.01f, 0.0f, 1.0f);
    }
}

void voice(Render& r, float startHz, float endHz, float roughness) {
    LowPass lp;
    float phase = 0.0f;
    const float len = r.seconds();
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i), u = t / std::max(len, 1e-3f);
        const float hz = startHz + (endHz - startHz) * u + 6.0f * std::sin(kTwoPi * 7.0f * t);
        // Phase counts cycles here, not radians, so its fractional part gives the sawtooth
        // directly.
        phase += hz / static_cast<float>(r.rate);
        const float saw = 2.0f * (phase - std::floor(phase)) - 1.0f;
        const float env = std::min(t / 0.02f, 1.0f) * std::clamp((len - t) / 0.06f, 0.0f, 1.0f);
        const float shaped = lp.step(saw + r.noise.next() * roughness, 900.0f, r.rate);
        r.out[i] = std::tanh(shaped * 2.0f) * env * 0.6f;
    }
}

// Notes one after another, each a bell-like tone.
void chime(Render& r, const std::vector<float>& notesHz, float noteSeconds) {
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i);
        float s = 0.0f;
        for (size_t n = 0; n < notesHz.size(); ++n) {
            const float start = noteSeconds * static_cast<float>(n);
            // Start times rise with n, so the first note still to come ends the search. Earlier
            // notes keep ringing under later ones.
            if (t < start) break;
            const float local = t - start;
            const float env = percussive(local, 0.18f, r.seconds() - start);
            s += (std::sin(kTwoPi * notesHz[n] * local) + 0.3f * std::sin(kTwoPi * notesHz[n] * 2.0f * local)) * env;
        }
        r.out[i] = std::tanh(s * 0.5f);
    }
}

void beep(Render& r, float hz) {
    const float len = r.seconds();
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i);
        const float env = std::min(t / 0.005f, 1.0f) * std::clamp((len - t) / 0.03f, 0.0f, 1.0f);
        const float sq = std::sin(kTwoPi * hz * t) > 0.0f ? 1.0f : -1.0f;
        r.out[i] = (0.6f * std::sin(kTwoPi * hz * t) + 0.15f * sq) * env * 0.6f;
    }
}

void ratchet(Render& r) {
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i);
        const float rateHz = 22.0f * std::exp(-t * 0.5f) + 2.0f;
        // Converts the fraction of the current click back into seconds, so the 4 ms decay does not
        // depend on the click rate.
        const float local = std::fmod(t * rateHz, 1.0f) / rateHz;
        r.out[i] = r.noise.next() * std::exp(-local / 0.004f) * 0.6f;
    }
}

void sweep(Render& r, float fromHz, float toHz) {
    float phase = 0.0f;
    const float len = r.seconds();
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i), u = t / std::max(len, 1e-3f);
        // The phase is left unwrapped on purpose: wrapping it at 2 * pi would make the 2.01
        // multiple below jump.
        phase += kTwoPi * (fromHz + (toHz - fromHz) * u) / static_cast<float>(r.rate);
        const float env = std::min(t / 0.01f, 1.0f) * std::clamp((len - t) / 0.05f, 0.0f, 1.0f);
        r.out[i] = (std::sin(phase) * 0.6f + std::sin(phase * 2.01f) * 0.2f) * env * 0.6f;
    }
}

void crunch(Render& r) {
    LowPass lp;
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i);
        // Noise is spread over -1..1, so about 3.5% of samples pass this threshold and become
        // crackles.
        const float crackle = r.noise.next() > 0.93f ? 1.0f : 0.0f;
        const float body = lp.step(r.noise.next(), 1800.0f, r.rate);
        r.out[i] = std::tanh((body * 1.5f + crackle * 0.8f * r.noise.next()) * percussive(t, 0.09f, r.seconds()) * 2.0f) * 0.7f;
    }
}

// --- Music ----------------------------------------------------------------------------------------
float midiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// Bass, drums and an arpeggio over four minor chords, in whole bars of the clip's length.
void music(Render& r, bool calm) {
    const float len = r.seconds();
    const float wantedBar = calm ? 2.6f : 2.0f;  // seconds
    // Rounds to the nearest whole number of bars, at least one, then stretches the bars to fit: a
    // calm 9 second clip gives 9 / 2.6 = 3.46, so 3 bars of 3 seconds.
    const int bars = std::max(1, static_cast<int>(std::lround(len / wantedBar)));
    const float bar = len / static_cast<float>(bars), beat = bar / 4.0f, sixteenth = beat / 4.0f;
    const int roots[4] = {45, 41, 43, 40};  // A, F, G, E
    LowPass bassFilter, hatFilter;
    int lastStep = -1;
    float bassHz = 0.0f, arpHz = 0.0f;
    bool kickOn = false, snareOn = false;
    for (size_t i = 0; i < r.frames; ++i) {
        const float t = r.timeAt(i);
        // The clamp keeps rounding at the very end from starting a step past the last bar.
        const int step = std::min(static_cast<int>(t / sixteenth), bars * 16 - 1);  // sixteenths since the start
        // Notes and drums change only on a new sixteenth. Each bar takes the next root, starting
        // again after four.
        if (step != lastStep) {
            lastStep = step;
            const int root = roots[(step / 16) % 4], inBar = step % 16;
            const int chord[3] = {0, 3, 7};
            bassHz = midiHz(root - 12 + ((inBar % 8 == 6) ? 12 : 0));
            // The arpeggio cycles through the chord's three notes, with every second group of
            // three an octave up. With root 45, step 4 gives 45 + 24 + 3 + 12 = 84.
            arpHz = midiHz(root + 24 + chord[inBar % 3] + ((inBar / 3) % 2) * 12);
            const int beatIndex = inBar / 4;
            // The kick lands on each beat, or on the first and third when calm; the snare takes
            // the second and fourth and is left out when calm.
            kickOn = !(calm && beatIndex % 2 == 1);
            snareOn = beatIndex % 2 == 1 && !calm;
        }
        const float inSixteenth = t - static_cast<float>(step) * sixteenth;
        const float inBeat = t - static_cast<float>(step / 4) * beat;
        const float pluck = std::exp(-inSixteenth / 0.07f);

        const float bassSaw = 2.0f * std::fmod(t * bassHz, 1.0f) - 1.0f;
        const float bass = bassFilter.step(bassSaw, 500.0f, r.rate) * (0.6f + 0.4f * pluck);
        const float arp = std::sin(kTwoPi * arpHz * inSixteenth) * pluck;
        const float hit = std::exp(-inBeat / 0.1f);
        const float kick = kickOn ? std::sin(kTwoPi * (50.0f + 120.0f * hit * hit * hit) * inBeat) * hit : 0.0f;
        const float snare = snareOn ? r.noise.next() * hit * 0.6f : 0.0f;
        const float hatNoise = r.noise.next();
        // Noise minus its low-passed copy leaves the high part. The fourth power of the pluck
        // shortens its decay from 70 ms to 17.5 ms.
        const float hat = (hatNoise - hatFilter.step(hatNoise, 3000.0f, r.rate)) * pluck * pluck * pluck * pluck * 0.25f;

        const float mix = bass * 0.45f + arp * (calm ? 0.22f : 0.16f) + kick * 0.55f + snare * 0.35f + hat;
        r.out[i] = std::tanh(mix * 1.1f) * 0.7f;
    }
    // Fades a few milliseconds at both ends, so the loop point does not click.
    const size_t edge = std::min(r.frames / 2, static_cast<size_t>(r.rate / 200));
    // The gain starts at 0, so the first and last samples are both silent. Capping the edge at
    // half the clip keeps the two fades from overlapping.
    for (size_t i = 0; i < edge; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(edge);
        r.out[i] *= g;
        r.out[r.frames - 1 - i] *= g;
    }
}

}  // namespace

void SoundSynth::render(const std::string& clipName, float* out, size_t frames, int sampleRate) {
    // Silence is written first, so an unusable sample rate still leaves the buffer defined. The
    // return below also protects the divisions by the rate.
    std::fill(out, out + frames, 0.0f);
    if (frames == 0 || sampleRate <= 0) return;
    const std::string n = lowerCase(clipName);
    // Seeded from the name as spelled, not lower-cased: a change of case keeps the kind of sound
    // but alters its noise and pitch.
    Render r{out, frames, sampleRate, Noise(hashOf(clipName))};
    // Ranges from 0.85 to about 1.15, so clips of one kind differ in pitch.
    const float variation = 0.85f + 0.3f * static_cast<float>(hashOf(clipName) % 100) / 100.0f;

    // The order of these tests matters, as the first match wins. Music comes first so that a name
    // with both "menu" and "music" gives calm music, not the button beep further down.
    if (mentions(n, {"music", "theme", "bgm", "soundtrack", "track"})) return music(r, mentions(n, {"menu", "calm", "title"}));
    if (mentions(n, {"death", "die", "dead", "knockout", "ko"})) return voice(r, 240.0f * variation, 90.0f, 0.3f);
    if (mentions(n, {"voice", "grunt", "hurt", "ouch", "yell", "shout", "pain", "scream"}))
        return voice(r, 180.0f * variation, 130.0f * variation, 0.25f);
    if (mentions(n, {"defend", "block", "guard", "shield", "parry"})) return clank(r, 620.0f * variation);
    if (mentions(n, {"bat", "pipe", "metal", "weapon", "clang"})) return clank(r, 380.0f * variation);
    if (mentions(n, {"break", "crate", "glass", "wood", "smash", "crash", "destroy"})) return crunch(r);
    // Tested before the punch group, so "ground hit" sounds like a fall.
    if (mentions(n, {"ground", "drop", "fall", "land", "thud", "body"})) return impact(r, 55.0f * variation, 700.0f, 0.12f);
    if (mentions(n, {"footstep", "step", "walk"})) return impact(r, 90.0f * variation, 1500.0f, 0.03f);
    if (mentions(n, {"kick"})) return impact(r, 70.0f * variation, 2200.0f, 0.09f);
    if (mentions(n, {"punch", "hit", "smack", "impact", "slap", "strike"})) return impact(r, 95.0f * variation, 3000.0f, 0.07f);
    if (mentions(n, {"swing", "whoosh", "woosh", "swish", "miss", "jump"})) return swish(r);
    // Must stay below the swing test, because "swing" contains "win". The note spacing is at most
    // a fifth of the clip, so the fourth note starts by three fifths and has time to ring.
    if (mentions(n, {"complete", "victory", "win", "success", "fanfare", "unlock"}))
        return chime(r, {midiHz(72), midiHz(76), midiHz(79), midiHz(84)}, std::min(0.16f, r.seconds() / 5.0f));
    if (mentions(n, {"gameover", "game over", "lose", "fail", "defeat"}))
        return chime(r, {midiHz(67), midiHz(63), midiHz(60), midiHz(55)}, std::min(0.25f, r.seconds() / 5.0f));
    if (mentions(n, {"coin", "cash", "money", "reward", "pickup", "collect", "buy", "purchase", "bonus", "claim"}))
        return chime(r, {midiHz(83), midiHz(88)}, std::min(0.08f, r.seconds() / 3.0f));
    if (mentions(n, {"spin", "wheel", "ratchet"})) return ratchet(r);
    if (mentions(n, {"heal", "health", "power", "levelup", "upgrade"})) return sweep(r, 300.0f, 900.0f);
    if (mentions(n, {"button", "click", "tap", "select", "menu", "back", "open", "close"})) return beep(r, 1000.0f * variation);
    if (mentions(n, {"go", "fight", "start"})) return beep(r, 1320.0f);
    if (mentions(n, {"count", "beep", "tick", "timer", "ready"})) return beep(r, 880.0f);
    // Names that match no keyword get a short, neutral knock, not silence.
    impact(r, 120.0f * variation, 2500.0f, 0.05f);
}

}  // namespace app
