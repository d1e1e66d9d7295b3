#pragma once
// RANGE: the distance class of an enemy to its target; only ATTACKRANGE changes a decision.
#include <cstdint>

namespace yb {

enum class RANGE : int32_t {
    ATTACKRANGE = 0,
    CLOSERANGE = 1,
    MIDRANGE = 2,
    FARRANGE = 3,
};

}  // namespace yb
