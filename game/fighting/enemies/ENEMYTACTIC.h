#pragma once
// ENEMYTACTIC: how close an enemy comes to its target.
#include <cstdint>

namespace yb {

enum class ENEMYTACTIC : int32_t {
    ENGAGE = 0,              // walk into attack range and attack
    KEEPCLOSEDISTANCE = 1,   // hold closeRangeDistance
    KEEPMEDIUMDISTANCE = 2,  // hold midRangeDistance
    KEEPFARDISTANCE = 3,     // hold farRangeDistance
    STANDSTILL = 4,
};

}  // namespace yb
