#pragma once
// INPUTACTION: one press of the fight's controls, carried by the combat input event.
#include <cstdint>

namespace yb {

enum class INPUTACTION : int32_t {
    NONE = 0,
    PUNCH = 1,
    KICK = 2,
    JUMP = 3,
    DEFEND = 4,        // blocking is the held flag, never an event
    WEAPONATTACK = 5,  // only marks a weapon swing as the last attack
    POWERPUNCH1 = 6,
};

// INPUTTYPE: where input comes from; vocabulary only.
enum class INPUTTYPE : int32_t {
    KEYBOARD = 0,
    JOYPAD = 5,
    TOUCHSCREEN = 10,
};

}  // namespace yb
