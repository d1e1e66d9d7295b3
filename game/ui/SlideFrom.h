#pragma once
// The side of the screen a menu element slides in from.
#include <cstdint>

namespace yb {

enum class SlideFrom : int32_t { Left = 0, Right = 1, Top = 2, Buttom = 3 };

}  // namespace yb
