/*
 * Turns a state into the spelling of its enumerator. The results are string literals, so callers
 * may keep the pointer and must not free it.
 */
#include "game/fighting/units/UNITSTATE.h"

namespace yb {

const char* toString(UNITSTATE s) {
    switch (s) {
        case UNITSTATE::IDLE: return "IDLE";
        case UNITSTATE::WALK: return "WALK";
        case UNITSTATE::JUMPING: return "JUMPING";
        case UNITSTATE::LAND: return "LAND";
        case UNITSTATE::JUMPKICK: return "JUMPKICK";
        case UNITSTATE::PUNCH: return "PUNCH";
        case UNITSTATE::KICK: return "KICK";
        case UNITSTATE::ATTACK: return "ATTACK";
        case UNITSTATE::DEFEND: return "DEFEND";
        case UNITSTATE::HIT: return "HIT";
        case UNITSTATE::DEATH: return "DEATH";
        case UNITSTATE::THROW: return "THROW";
        case UNITSTATE::PICKUPITEM: return "PICKUPITEM";
        case UNITSTATE::KNOCKDOWN: return "KNOCKDOWN";
        case UNITSTATE::KNOCKDOWNGROUNDED: return "KNOCKDOWNGROUNDED";
        case UNITSTATE::GROUNDPUNCH: return "GROUNDPUNCH";
        case UNITSTATE::GROUNDKICK: return "GROUNDKICK";
        case UNITSTATE::GROUNDHIT: return "GROUNDHIT";
        case UNITSTATE::STANDUP: return "STANDUP";
        case UNITSTATE::USEWEAPON: return "USEWEAPON";
    }
    // Reached by a number outside the enumerators, such as 20 cast from stored data. With no
    // default case in the switch, compilers can warn when a new state lacks its name here.
    return "?";
}

}  // namespace yb
