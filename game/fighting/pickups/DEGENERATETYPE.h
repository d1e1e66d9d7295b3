#pragma once
// DEGENERATETYPE: how a carried weapon wears out.
#include <cstdint>

namespace yb {

enum class DEGENERATETYPE : int32_t {
    DEGENERATEONUSE = 0,  // every swing uses it up
    DEGENERATEONHIT = 1,  // every swing that connects uses it up
};

}  // namespace yb
