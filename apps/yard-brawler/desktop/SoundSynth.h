#pragma once
// The game's sounds made by code: a clip's name is read as words, as with pictures, and picks
// a kind of sound (punch and kick impacts, swings, blocks, falls, footsteps, deaths, voices,
// clicks, coins and rewards, fanfares, breaking crates, count-down beeps, the wheel's ratchet,
// power-ups, and music for "Music", "Theme", menu and level tracks). Each is rendered to the
// clip's exact length, so the game's timing is the same with or without sound; music is
// composed in whole bars of that length and loops without a seam. The same name always
// sounds the same.
#include <cstddef>
#include <string>

namespace app {

class SoundSynth {
public:
    // Writes `frames` mono samples in -1..1 at `sampleRate`.
    static void render(const std::string& clipName, float* out, size_t frames, int sampleRate);
};

}  // namespace app
