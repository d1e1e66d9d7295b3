#pragma once
// UNITSTATE: what a fighter is doing right now. The player keeps it in UnitState, an enemy in
// its own enemyState; the numbers are stored in fighter data, so they never change.
#include <cstdint>

namespace yb {

enum class UNITSTATE : int32_t {
    IDLE = 0,
    WALK = 1,
    JUMPING = 2,
    LAND = 3,                // short recovery after a jump
    JUMPKICK = 4,
    PUNCH = 5,
    KICK = 6,
    ATTACK = 7,              // an enemy's attack
    DEFEND = 8,
    HIT = 9,
    DEATH = 10,
    THROW = 11,              // reserved
    PICKUPITEM = 12,
    KNOCKDOWN = 13,          // flying after a knock-down blow
    KNOCKDOWNGROUNDED = 14,  // lying on the floor
    GROUNDPUNCH = 15,
    GROUNDKICK = 16,
    GROUNDHIT = 17,          // hit while lying on the floor
    STANDUP = 18,
    USEWEAPON = 19,
};

const char* toString(UNITSTATE s);

}  // namespace yb
