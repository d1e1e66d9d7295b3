/*
 * Computes the menu's music and effects as samples and hands them to the sound controller. Each
 * generator fills a buffer of mono samples from the frame index and the rate, mostly by adding a
 * few simple waves and shaping them with decaying exponentials. MenuSounds::fill ties it together:
 * a table links each clip name, length and generator to the controller field it belongs in, and
 * clips already registered are reused. The spoken cues go into a separate list.
 */
#include "content/audio/MenuSounds.h"

#include <algorithm>
#include <cmath>

#include "content/audio/SoundSynth.h"
#include "engine/audio/AudioSystem.h"
#include "game/ui/SoundController.h"

namespace yb::content {

namespace {

constexpr float TwoPi = 6.2831853f;
constexpr float MenuBeatSeconds = 0.25f;   // eighths at 120 beats a minute
constexpr float MenuChordSeconds = 2.0f;   // one chord a bar
constexpr int MenuChords = 4;
// Works out as 2 s x 4 chords x 2 = 16 s, so the progression is heard twice in one clip.
constexpr float MenuLoopSeconds = MenuChordSeconds * MenuChords * 2;
constexpr float IntroSeconds = 2.4f;

using Generator = eng::AudioClip::Generator;

// Ramps the volume over the first and last 10 ms, so a clip does not click when it starts or
// stops: at 44100 Hz that is 441 frames. The index must stay below the frame count, because the
// subtraction is unsigned.
float fade(size_t i, size_t frames, int rate) {
    const float edge = 0.01f * static_cast<float>(rate);
    const float a = std::min(1.0f, static_cast<float>(i) / edge);
    const float b = std::min(1.0f, static_cast<float>(frames - i) / edge);
    return a * b;
}

float tri(float phase) {
    const float p = phase - std::floor(phase);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

// The unsigned product wraps at 32 bits, which the sequence relies on. The same starting state
// gives the same numbers, so a clip comes out alike each time it is rendered.
uint32_t nextNoise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state;
}

// Drops the low 8 bits, the least random ones in this kind of generator. The remaining 24 bits fit
// a float exactly and are scaled to the range from -1 up to, but not including, 1.
float noise(uint32_t& state) { return static_cast<float>(nextNoise(state) >> 8) / 8388608.0f - 1.0f; }

Generator chime(float hz, int steps, float note) {
    return [=](float* o, size_t f, int r) { SoundSynth::chime(o, f, r, hz, steps, note); };
}

struct Def {
    const char* name;
    float seconds;
    Generator make;
    // A pointer to a member: it names the controller field that receives the clip, so one loop can
    // fill them all.
    const eng::AudioClip* SoundController::*field;
};

}  // namespace

void MenuSounds::menuTheme(float* out, size_t frames, int rate) {
    // I - vi - IV - V in C, roots and the arpeggio notes of each chord.
    const float roots[MenuChords] = {130.8f, 110.0f, 87.3f, 98.0f};
    const float arps[MenuChords][4] = {{261.6f, 329.6f, 392.0f, 523.3f},
                                       {220.0f, 261.6f, 329.6f, 440.0f},
                                       {174.6f, 220.0f, 261.6f, 349.2f},
                                       {196.0f, 246.9f, 293.7f, 392.0f}};
    // At 5.1 s the chord index is 2 and the step is 20, so the arpeggio plays its first note,
    // 174.6 Hz, 0.1 s into the step. A chord lasts eight steps, so its four notes are played
    // twice.
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const int chord = static_cast<int>(t / MenuChordSeconds) % MenuChords;
        const int step = static_cast<int>(t / MenuBeatSeconds);
        const float local = t - static_cast<float>(step) * MenuBeatSeconds;
        // The root with its fifth, 1.5 times the frequency, at half strength.
        const float pad = 0.12f * (std::sin(TwoPi * roots[chord] * t) + 0.5f * std::sin(TwoPi * roots[chord] * 1.5f * t));
        const float arp = 0.16f * tri(arps[chord][step % 4] * t) * std::exp(-6.0f * local);
        // Sounds on even steps only, which is twice a second.
        const float tick = step % 2 == 0 ? 0.05f * std::sin(TwoPi * 2000.0f * local) * std::exp(-80.0f * local) : 0.0f;
        out[i] = std::clamp((pad + arp + tick) * fade(i, frames, rate), -1.0f, 1.0f);
    }
}

void MenuSounds::intro(float* out, size_t frames, int rate) {
    const float notes[] = {196.0f, 261.6f, 329.6f, 392.0f, 523.3f};
    constexpr float NoteSeconds = 0.3f;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The index stops at the last note, which therefore holds for the rest of the clip. At 2.0
        // s the division gives 6, the cap makes it 4, and the note is 0.8 s old.
        const size_t n = std::min<size_t>(static_cast<size_t>(t / NoteSeconds), std::size(notes) - 1);
        const float local = t - static_cast<float>(n) * NoteSeconds;
        const float hz = notes[n];
        const float brass = std::sin(TwoPi * hz * t) + 0.5f * std::sin(TwoPi * 2.0f * hz * t) +
                            0.25f * std::sin(TwoPi * 3.0f * hz * t);
        // Each note swells in quickly, reaching about 95% after 0.1 s. Only the last one also dies
        // away.
        const float env = (1.0f - std::exp(-30.0f * local)) * (n + 1 == std::size(notes) ? std::exp(-1.2f * local) : 1.0f);
        out[i] = std::clamp(0.2f * brass * env * fade(i, frames, rate), -1.0f, 1.0f);
    }
}

void MenuSounds::blast(float* out, size_t frames, int rate) {
    uint32_t state = 4242;
    float low = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // A simple low-pass filter: each sample moves 8% of the way towards new noise, leaving a
        // rumble. The step is per sample, so the tone depends on the sample rate.
        low += 0.08f * (noise(state) - low);
        // The pitch drops twice as fast as the bracket suggests, because time is multiplied in
        // again: the heard frequency is 50 - 40t, from 50 Hz down to 10 Hz after one second.
        const float boom = std::sin(TwoPi * (50.0f - 20.0f * t) * t) * std::exp(-4.0f * t);
        out[i] = std::clamp((0.7f * boom + 1.6f * low * std::exp(-3.0f * t)) * fade(i, frames, rate), -1.0f, 1.0f);
    }
}

void MenuSounds::alert(float* out, size_t frames, int rate) {
    constexpr float SwapSeconds = 0.15f;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The tone swaps every 0.15 s, so the 0.6 s clip holds two low-high pairs.
        const float hz = static_cast<int>(t / SwapSeconds) % 2 == 0 ? 740.0f : 988.0f;
        out[i] = 0.3f * tri(hz * t) * fade(i, frames, rate);
    }
}

void MenuSounds::fill(eng::World& world, SoundController& player) {
    const Def defs[] = {
        {"menu_click", 0.08f, chime(1180.0f, 0, 0.08f), &SoundController::buttonClickClip},
        {"menu_music", MenuLoopSeconds, menuTheme, &SoundController::mainMenuBg},
        {"intro_music", IntroSeconds, intro, &SoundController::IntroBg},
        {"fight_music", 9.6f, [](float* o, size_t f, int r) { SoundSynth::music(o, f, r); }, &SoundController::inGameBgMusic},
        {"game_over_sting", 1.2f, chime(392.0f, -3, 0.25f), &SoundController::gameOverClip},
        {"store_purchase", 0.5f, chime(784.0f, 2, 0.09f), &SoundController::consumeStoreProduct},
        {"reward_claim", 0.7f, chime(523.3f, 4, 0.1f), &SoundController::claimProduct},
        {"gift_popup", 0.6f, chime(659.3f, 3, 0.14f), &SoundController::giftPopUp},
        {"game_over_voice", 0.9f, [](float* o, size_t f, int r) { SoundSynth::voice(o, f, r, {130.0f, 0.5f, 0.2f, 51}); },
         &SoundController::gameOverVoice},
        {"star_collect", 0.35f, chime(1046.5f, 1, 0.12f), &SoundController::collectStar},
        {"alert", 0.6f, alert, &SoundController::alertAnimalClip},
        {"blast", 1.0f, blast, &SoundController::blastClip},
        {"typewriter_tick", 0.03f, chime(2400.0f, 0, 0.03f), &SoundController::typeWriterTick},
        {"gun_collect", 0.4f, [](float* o, size_t f, int r) { SoundSynth::clank(o, f, r, 52); }, &SoundController::gunCollectSound},
    };
    auto& audio = eng::AudioSystem::of(world);
    for (const Def& d : defs) {
        const eng::AudioClip* clip = audio.clip(d.name);
        // Registered only when the name is new, but the field is set either way, so a new
        // controller gets the existing clips.
        if (!clip) clip = &audio.registerClip(d.name, d.seconds, d.make);
        player.*d.field = clip;
    }
    const char* voiceNames[] = {"voice_ready", "voice_fight", "voice_well_done"};
    const float voicePitch[] = {170.0f, 150.0f, 200.0f};
    // Cleared first, so filling the same player twice does not double the list. The order is
    // ready, fight, well done, and code using an index depends on it.
    player.voices.clear();
    for (size_t i = 0; i < std::size(voiceNames); ++i) {
        const eng::AudioClip* clip = audio.clip(voiceNames[i]);
        // Pitch and seed are copied into the generator, since it outlives this pass of the loop.
        const float hz = voicePitch[i];
        const uint32_t seed = 60 + static_cast<uint32_t>(i);
        if (!clip)
            clip = &audio.registerClip(voiceNames[i], 0.5f, [hz, seed](float* o, size_t f, int r) {
                SoundSynth::voice(o, f, r, {hz, -0.1f, 0.3f, seed});
            });
        player.voices.push_back(clip);
    }
}

}  // namespace yb::content
