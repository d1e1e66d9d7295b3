#pragma once
// The menu sound player's clips, made by code: menu, intro and fight music and the short
// effects of the meta game (click, purchase, claim, gift, star, game-over sting and voice,
// typewriter tick, blast, alert, gun pick-up).
#include "engine/core/World.h"

namespace yb {
class SoundController;
}

namespace yb::content {

class MenuSounds {
public:
    // Registers the clips once per World and hands them to the player.
    static void fill(eng::World& world, SoundController& player);
    // A calm looping tune: soft pads and an arpeggio over four chords (menu music).
    static void menuTheme(float* out, size_t frames, int rate);
    // A rising brass-like fanfare (intro music).
    static void intro(float* out, size_t frames, int rate);
    // A low boom with a noise tail.
    static void blast(float* out, size_t frames, int rate);
    // Two tones that swap, like a short siren.
    static void alert(float* out, size_t frames, int rate);
};

}  // namespace yb::content
