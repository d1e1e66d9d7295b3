#pragma once
// SoundSynth: the small tone and noise recipes the game's sounds are made of. Each recipe
// writes mono samples in -1..1; the same recipe always gives the same samples.
#include <cstddef>
#include <cstdint>
#include <string>

namespace yb::content {

struct Hit {
    float thumpHz = 90.0f;   // pitch of the body of the blow
    float thump = 0.8f;      // its loudness
    float snap = 0.5f;       // loudness of the noise crack on top
    float decay = 18.0f;     // 1/s: how fast it dies away
    uint32_t seed = 1;
};

struct Voice {
    float pitchHz = 160.0f;  // the voice's fundamental
    float fall = 0.35f;      // share the pitch drops over the clip
    float breath = 0.3f;     // noise mixed in
    uint32_t seed = 7;
};

class SoundSynth {
public:
    static void hit(float* out, size_t frames, int rate, const Hit& h);
    static void voice(float* out, size_t frames, int rate, const Voice& v);
    // Noise swept from bright to dull: swings and whooshes.
    static void whoosh(float* out, size_t frames, int rate, uint32_t seed);
    // Crackling bursts: wood and metal breaking.
    static void crack(float* out, size_t frames, int rate, float tone, uint32_t seed);
    // Bell-like partials rising or falling by `steps` notes: pick-ups, chimes, blips.
    static void chime(float* out, size_t frames, int rate, float baseHz, int steps, float noteSeconds);
    // A metallic clank: the blocked blow.
    static void clank(float* out, size_t frames, int rate, uint32_t seed);
    // The level's looping tune: bass line, drums and a lead over four bars.
    static void music(float* out, size_t frames, int rate);
    // For a clip registered without a recipe of its own: one of the recipes above, picked by the
    // words of its name (music, voices, blocks and metal, breaking, falls and steps, blows,
    // swings, fanfares, coins, clicks, beeps), pitched a little by the name. The same name
    // always sounds the same.
    static void named(const std::string& clipName, float* out, size_t frames, int rate);
};

}  // namespace yb::content
