#pragma once
// DIRECTION: a fighter's facing. Only Left and Right are used; the value doubles as the
// multiplier of the world x axis (Left faces targets with a greater x).
#include <cmath>
#include <cstdint>

namespace yb {

enum class DIRECTION : int32_t {
    Right = -1,
    Left = 1,
    Up = 2,
    Down = -2,
};

inline int toInt(DIRECTION d) { return static_cast<int>(d); }

// The facing that a horizontal input x asks for: the rounded sign of -x (right input faces
// Right). Only meaningful for a non-zero x.
inline DIRECTION directionFromInputX(float x) { return x > 0.0f ? DIRECTION::Right : DIRECTION::Left; }

// Left when `targetX` lies at a greater x than `ownX`, else Right.
inline DIRECTION directionTowards(float ownX, float targetX) {
    return targetX > ownX ? DIRECTION::Left : DIRECTION::Right;
}

}  // namespace yb
